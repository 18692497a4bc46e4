/*
 * Handles two sets of achievements read from CSV files: the game's own, which advance through
 * steps with rewards, and the market's, which are reported to the host. Progress is not stored but
 * worked out on demand from the creatures owned and the player's counters. The step reached is
 * saved in the settings, while a market achievement's `unlocked` flag is only kept in memory here.
 * `markReported` should therefore run before `reportEarned`, or achievements already reported are
 * sent again.
 */
#include "game/core/data/Achievements.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "game/core/data/CreatureTables.h"
#include "game/core/data/DataPorts.h"
#include "game/core/data/DecoTable.h"
#include "game/core/data/FishTable.h"

namespace shoalkin {
namespace {

using Achievement = tagACHIEVEMENTDATA;
using MarketAchievement = tagMARKETACHIEVEMENTDATA;

tagACHIEVEMENTINFO parseStep(const CsvRow& row) {
    return {.kindSort = row.integer("kindsort"),
            .condition = row.integer("condition"),
            .reward = row.integer("reward"),
            .titleIndex = row.integer("titleIndex"),
            .textIndex = row.integer("textIndex"),
            .iconFileName = row.text("ico_filename")};
}

MarketAchievement parseMarketAchievement(const CsvRow& row) {
    return {.index = row.integer("index"),
            .subKind = row.integer("SubKind"),
            .condition = row.integer("Condition"),
            .kind = row.as<eMARKET_ACHIEVEMENT_KIND>("Kind"),
            .identifier = row.text("ID")};
}

// A null creature counts as none owned, so the result of a look-up by kind can be passed straight
// in.
template <class Creature>
int ownedCountOf(const Creature* creature) {
    return creature ? creature->ownedCount() : 0;
}

}  // namespace

// Null once the index has gone past the last step: with three steps, index 2 gives the last one
// and index 3 gives null.
const tagACHIEVEMENTINFO* tagACHIEVEMENTDATA::currentStep() const {
    return stepIndex >= 0 && stepIndex < std::ssize(steps) ? &steps[static_cast<std::size_t>(stepIndex)] : nullptr;
}

void tagACHIEVEMENTDATA::advanceStep() {
    // May move the index one past the last step, which marks the achievement as finished. It is
    // saved and flushed at once, so the step is not lost if the game closes soon after.
    stepIndex = saturatedSum(stepIndex, 1);
    settings().setInt(stepKey(kind), stepIndex);
    settings().flush();
}

std::string tagACHIEVEMENTDATA::stepKey(int kind) {
    // Kind 3 gives "achievement_3". The format is part of the player's save: with another one, the
    // steps already reached would no longer be found.
    return stringf("achievement_%d", kind);
}

Achievements::Achievements(FishTable& fish, DecoTable& decos)
    : fish_(fish), decos_(decos), market_("data/achievement.csv", parseMarketAchievement) {}

std::vector<Achievement>& Achievements::all() {
    // An empty list stands for one that has not been read yet.
    if (own_.empty()) read();
    return own_;
}

int Achievements::progress(eACHIEVEMENT_TYPE kind) {
    switch (kind) {
        case eACHIEVEMENT_TYPE_FISH: return totalOwned(fish_.rows());
        case eACHIEVEMENT_TYPE_DECO: return totalOwned(decos_.rows());
        case eACHIEVEMENT_TYPE_AD_FISH_SET: return ownedSizesOfWantedFish();
        case eACHIEVEMENT_TYPE_CLEAR: return port<PlayerProgress>().fnGetGameClearAllCount();
        case eACHIEVEMENT_TYPE_TREASURE_BOX: return port<PlayerProgress>().getTreasureBoxOpenCount();
        case eACHIEVEMENT_TYPE_FEED: return port<PlayerProgress>().getFoodCount();
        default: return 0;
    }
}

void Achievements::markReported(std::string_view identifiers) {
    // The identifiers come joined by '#', as in "a#b". Empty pieces are skipped, and an identifier
    // that is not in the table is ignored.
    for (const std::string_view identifier : splitNonEmpty(identifiers, '#')) {
        auto* reported = findRow(market_.rows(), &MarketAchievement::identifier, std::string(identifier));
        if (reported) reported->unlocked = true;
    }
}

void Achievements::reportEarned(eMARKET_ACHIEVEMENT_KIND kind) {
    for (MarketAchievement& achievement : market_.rows()) {
        // The cheap tests come first, so creatures are counted only for achievements of the right
        // kind that are still open.
        if (achievement.kind != kind || achievement.unlocked || !isEarned(achievement)) continue;
        port<DataHost>().fnAchievementUnLock(achievement.identifier);
        // Marked without waiting for an answer from the host, so later calls do not send it again.
        achievement.unlocked = true;
    }
}

// Each row is one step. The first row of a kind creates the achievement and supplies its sort
// order; later rows of that kind only add steps, so their order in the file is the order in which
// the player meets them.
void Achievements::read() {
    const CCSVReader file = readCsv("data/aquarium_achievement.csv");
    for (const CsvRow& row : file.dataRows()) {
        const auto kind = row.as<eACHIEVEMENT_TYPE>("kind");
        // Looked up again for every row, because adding to `own_` can move its elements and leave
        // an older pointer dangling.
        Achievement* achievement = findRow(own_, &Achievement::kind, kind);
        if (!achievement) {
            achievement = &own_.emplace_back();
            achievement->kind = kind;
            achievement->uiSort = row.integer("uisort");
            // A negative saved value is raised to 0. One beyond the last step is kept and reads as
            // finished.
            achievement->stepIndex = std::max(settings().getInt(Achievement::stepKey(kind)), 0);
        }
        achievement->steps.push_back(parseStep(row));
    }
}

// For this kind the step's `condition` names a fish, not an amount. The result is how many of that
// fish's cells in the `AD` colour are owned, and it is 0 when the steps are finished or the fish
// is not found.
int Achievements::ownedSizesOfWantedFish() {
    const Achievement* achievement = findRow(all(), &Achievement::kind, eACHIEVEMENT_TYPE_AD_FISH_SET);
    const tagACHIEVEMENTINFO* step = achievement ? achievement->currentStep() : nullptr;
    const auto* fish = step ? findRow(fish_.loaded(), &tagAQUARIUMFISHDATA::kind, step->condition) : nullptr;
    if (!fish) return 0;
    return static_cast<int>(std::ranges::count_if(
        fish->cells, [](const auto& cell) { return cell.color == eAQUARIUM_COLOR_KIND_AD && cell.isOwned(); }));
}

// Reaching the condition exactly is enough: with a condition of 5, the fifth creature earns it.
// `subKind` matters only to the two kinds that count a single creature.
bool Achievements::isEarned(const MarketAchievement& achievement) {
    const int wanted = achievement.condition;
    switch (achievement.kind) {
        case eMARKET_ACHIEVEMENT_KIND_ALL_FISH: return totalOwned(fish_.rows()) >= wanted;
        case eMARKET_ACHIEVEMENT_KIND_ONE_FISH: return ownedCountOf(fish_.ofKind(achievement.subKind)) >= wanted;
        case eMARKET_ACHIEVEMENT_KIND_ALL_DECO: return totalOwned(decos_.rows()) >= wanted;
        case eMARKET_ACHIEVEMENT_KIND_ONE_DECO: return ownedCountOf(decos_.ofKind(achievement.subKind)) >= wanted;
        default: return false;
    }
}

}  // namespace shoalkin
