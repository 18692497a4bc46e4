/*
 * Turns the player's progress into one string and puts such a string back into the settings store.
 * Both directions work from the table kFields, which pairs a token's name with a settings key, a
 * format and, for some, a getter for the live value. Writing walks the table in order; reading
 * cuts the text into tokens and looks each one up by name, so their order in the text does not
 * matter. CloudProgress reads just two of the tokens and leaves the store untouched.
 */
#include "game/core/user/CloudSave.h"

#include <algorithm>
#include <vector>

#include "game/core/data/GameData.h"
#include "game/core/data/Tokens.h"
#include "game/core/user/GameUserData.h"
#include "game/core/user/UserPorts.h"

namespace shoalkin {
namespace {

using Player = GameUserData;

// Has the shape of any other token, but no field is called "Version", so reading skips it.
constexpr std::string_view kVersionToken = "(Version_1";
// These three names are constants because code outside the table looks for them too, and both
// places must agree.
constexpr std::string_view kClearsName = "GameClearData";
constexpr std::string_view kAttendanceName = "AttenceGift";
constexpr std::string_view kJewelsName = "JewCount";

// Decides how a value is turned into text and back. Number and Flag are both written as digits;
// they differ only in how they are restored.
enum class Format { Text, Number, Flag, AchievementSteps };

// One token of the string, and the settings key that it is restored into.
struct Field {
    // Must contain neither "(" nor "_", which end a name on reading. Renaming a field makes its
    // token in copies already uploaded unknown, and so skipped.
    std::string_view name;
    // Null only for the achievement steps, which are spread over one key for each kind.
    const char* key;
    Format format;
    // Where the value to upload comes from; null for the settings store.
    int (*live)(const Player&) = nullptr;
};

// Wraps a getter of the player as a plain function that fits `Field::live`. A getter that returns
// bool comes out as 0 or 1.
template <auto getter>
int from(const Player& player) {
    return (player.*getter)();
}

// Guides are tracked by the tutorial and not by the player, so the parameter is there only to fit
// `Field::live`.
template <int guideKind>
int guideSeen(const Player& /*player*/) {
    return port<TutorialProgress>().isGuideSeen(guideKind);
}

// One row serves both upload and restore. A row without a getter uploads what the settings store
// holds, so that value has to be stored before a save is written.
constexpr Field kFields[] = {
    {kClearsName, key::kGameClears, Format::Text},
    {"AquariumFIsh", key::kFish, Format::Text},
    {"AquariumDeco", key::kDecos, Format::Text},
    {"Tutorial", key::kTutorialStep, Format::Number},
    {"achievement", nullptr, Format::AchievementSteps},
    {"LastLoginDay", key::kLastLoginDay, Format::Number},
    {"LastLoginTimestamp", key::kLastLoginTime, Format::Number},
    {kAttendanceName, key::kAttendanceGifts, Format::Number},
    {"TreasureBoxOpenCount", key::kChestsOpened, Format::Number, from<&Player::getTreasureBoxOpenCount>},
    {"FoodCount", key::kFeedings, Format::Number, from<&Player::getFoodCount>},
    {"Coin", key::kCoins, Format::Number, from<&Player::getCoinCount>},
    {"eventcoin", key::kEventCoins, Format::Number, from<&Player::getEventCoin>},
    {kJewelsName, key::kJewels, Format::Number, from<&Player::getJewelryCnt>},
    {"StartItemCount1", key::kBoosters[0], Format::Number, from<&Player::getStartItemCount_1>},
    {"StartItemCount2", key::kBoosters[1], Format::Number, from<&Player::getStartItemCount_2>},
    {"StartItemCount3", key::kBoosters[2], Format::Number, from<&Player::getStartItemCount_3>},
    {"ItemCount1", key::kItems[0], Format::Number, from<&Player::getItemCount_1>},
    {"ItemCount2", key::kItems[1], Format::Number, from<&Player::getItemCount_2>},
    {"ItemCount3", key::kItems[2], Format::Number, from<&Player::getItemCount_3>},
    {"TutoGauge", key::kGaugeLessonDone, Format::Flag, from<&Player::getisDoneGaugeTuto>},
    {"TutoItem1", key::kItemLessonDone[0], Format::Flag, from<&Player::getisDoneInGameItemTuto_1>},
    {"TutoItem2", key::kItemLessonDone[1], Format::Flag, from<&Player::getisDoneInGameItemTuto_2>},
    {"TutoItem3", key::kItemLessonDone[2], Format::Flag, from<&Player::getisDoneInGameItemTuto_3>},
    {"TutoBooster1", key::kBoosterLessonDone[0], Format::Flag, from<&Player::getisDoneBoosterItemTuto_1>},
    {"TutoBooster2", key::kBoosterLessonDone[1], Format::Flag, from<&Player::getisDoneBoosterItemTuto_2>},
    {"TutoBooster3", key::kBoosterLessonDone[2], Format::Flag, from<&Player::getisDoneBoosterItemTuto_3>},
    {"TutoPresent", key::kPresentLessonDone, Format::Flag, from<&Player::getisDonePresentTuto>},
    {"RouletteCount", key::kRouletteClears, Format::Number, from<&Player::getRouletteCount>},
    {"GetFirstRouletteReward", key::kRouletteFirstRewardTaken, Format::Flag,
     from<&Player::getisGetFirstRouletteReward>},
    {"RouletteClearCount", key::kRouletteSpins, Format::Number, from<&Player::getRouletteClearCount>},
    {"RouletteFirstOpen", key::kRouletteOpened, Format::Flag, from<&Player::getRouletteFirstOpen>},
    {"guide11", "guide11", Format::Flag, guideSeen<11>},
    {"guide18", "guide18", Format::Flag, guideSeen<18>},
    {"guide19", "guide19", Format::Flag, guideSeen<19>},
    {"isFirstPackageBuyCheck", key::kStarterOfferTaken, Format::Flag, from<&Player::getFirstPackageBuyCheck>},
};

// Accepted from a cloud copy, but never uploaded.
constexpr Field kDecoExperience{"ADDExp", key::kDecoExperience, Format::Number};

const Field* fieldNamed(std::string_view name) {
    // This field is kept out of kFields so that writeCloudSave() does not emit it, and so needs a
    // test of its own.
    if (name == kDecoExperience.name) return &kDecoExperience;
    const Field* field = std::ranges::find(kFields, name, &Field::name);
    return field == std::end(kFields) ? nullptr : field;
}

// Both are views into the text that was split, which must outlive them.
struct Token {
    std::string_view name;
    std::string_view value;
};

// "(Version_1(Coin_500" gives {"Version", "1"} and {"Coin", "500"}.
std::vector<Token> tokensOf(std::string_view text) {
    std::vector<Token> tokens;
    for (const std::string_view token : splitNonEmpty(text, '(')) {
        const auto pieces = splitNonEmpty(token, '_');
        // A token without a value, such as "(AquariumDeco_", has one piece and is dropped, so
        // restoring leaves that setting as it was.
        if (pieces.size() >= 2) tokens.push_back({pieces[0], pieces[1]});
    }
    return tokens;
}

// "kind!step@kind!step". The step comes from the store, where claiming a reward puts it at once.
std::string writeAchievementSteps() {
    std::vector<std::string> entries;
    for (const tagACHIEVEMENTDATA* achievement : gameData().fnGetAchievementData()) {
        const int step = settings().getInt(tagACHIEVEMENTDATA::stepKey(achievement->kind));
        // Kind 3 at step 2 and kind 7 at step 0 give "3!2@7!0". Step 0 is written as well, so that
        // a restore also puts a further local step back to 0.
        entries.push_back(joinInts({achievement->kind, step}, '!'));
    }
    return join(entries, '@');
}

void restoreAchievementSteps(std::string_view text) {
    for (const std::string_view entry : splitNonEmpty(text, '@')) {
        const auto fields = splitNonEmpty(entry, '!');
        // The kind becomes part of a settings key, so it must be nothing but a number.
        if (fields.size() < 2 || !isDecimalInt(fields[0])) continue;
        // Only the kinds named in the text are written; the others keep their local step.
        settings().setInt(tagACHIEVEMENTDATA::stepKey(leadingInt(fields[0])), leadingInt(fields[1]));
    }
}

std::string write(const Field& field, const Player& player) {
    // Comes first because this field has no key to read from.
    if (field.format == Format::AchievementSteps) return writeAchievementSteps();
    if (field.format == Format::Text) return settings().getString(field.key);
    // The live value wins over the stored one where the field has a getter.
    return std::to_string(field.live ? field.live(player) : settings().getInt(field.key));
}

void restore(const Field& field, std::string_view value) {
    switch (field.format) {
        case Format::Text: return settings().setString(field.key, value);
        case Format::Number: return settings().setInt(field.key, leadingInt(value));
        // Any number but 0 counts as set.
        case Format::Flag: return settings().setBool(field.key, leadingInt(value) != 0);
        case Format::AchievementSteps: return restoreAchievementSteps(value);
    }
}

}  // namespace

std::string writeCloudSave(const Player& player) {
    std::string text(kVersionToken);
    // With 500 coins, the coin field adds "(Coin_500".
    for (const Field& field : kFields) text += '(' + std::string(field.name) + '_' + write(field, player);
    return text;
}

void restoreCloudSave(std::string_view text, Player& player) {
    // If a name occurs twice, the later token overwrites the earlier one.
    for (const auto& [name, value] : tokensOf(text)) {
        const Field* field = fieldNamed(name);
        if (!field) continue;
        restore(*field, value);
        // Has to follow restore(), so that the store already holds the new count when the player
        // is told to update.
        if (name == kJewelsName) player.fnUpdate_Jewelry();
    }
    // The string has no token for this, so it is switched on after any restore, even of an empty
    // text.
    settings().setBool(key::kDailyRouletteFree, true);
    settings().flush();
}

CloudProgress CloudProgress::of(std::string_view cloudText) {
    // A missing token leaves its measure at 0, so an empty text compares as no progress at all.
    CloudProgress progress;
    for (const auto& [name, value] : tokensOf(cloudText)) {
        // Clears are summed over all games in the record, not just the match-3 one.
        if (name == kClearsName) progress.stagesCleared = GameClearData(value).totalClears();
        if (name == kAttendanceName) progress.attendanceGifts = leadingInt(value);
    }
    return progress;
}

}  // namespace shoalkin
