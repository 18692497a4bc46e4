/*
 * Picks the sector that a roulette spin lands on, with odds taken from a CSV table. spin() returns
 * one fixed sector while the roulette count is 0; later spins go to draw(), directly or through a
 * loop that rejects boosters. The sectors returned are pointers into the table, and null means
 * that no fitting row was found.
 */
#include "game/core/data/RouletteWheel.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/core/data/DataPorts.h"

namespace shoalkin {
namespace {

using Sector = tagROULETTE_DATA;

// These three are values of the sectors' `index` column, not positions in the table.
constexpr int kFirstSpinSector = 2;
constexpr int kFirstBoosterSector = 3;
constexpr int kLastBoosterSector = 5;
// Only a wheel of next to nothing but boosters uses these up.
constexpr int kMostDraws = 10'000;

Sector parseSector(const CsvRow& row) {
    return {.rewardType = row.as<eROULETTE_REWARD_TYPE>("rewardtype"),
            .index = row.integer("index"),
            .rewardValue = row.integer("rewardvalue"),
            .percent = row.integer("percent"),
            .isTime = row.flag("isTime"),
            .scale = row.real("Scale"),
            .rewardImage = row.text("reward_img")};
}

bool holdsBooster(const Sector& sector) {
    return sector.index >= kFirstBoosterSector && sector.index <= kLastBoosterSector;
}

}  // namespace

RouletteWheel::RouletteWheel() : sectors_("data/roulette.csv", parseSector) {}

int RouletteWheel::valueOf(eROULETTE_REWARD_TYPE type) {
    const Sector* found = findRow(sectors_.rows(), &Sector::rewardType, type);
    return found ? found->rewardValue : 0;
}

const Sector* RouletteWheel::spin() {
    const PlayerProgress& progress = port<PlayerProgress>();
    if (progress.getRouletteCount() == 0) return sector(kFirstSpinSector);
    return progress.getisDoneBoosterItemTuto_3() ? draw() : drawWithoutBoosters();
}

const Sector* RouletteWheel::draw() {
    const std::vector<Sector>& sectors = sectors_.rows();
    if (sectors.empty()) return nullptr;
    // `percent` is a running total, so the largest one is the whole range of the draw. With totals
    // 20, 50 and 100, a draw of 20 lands on the first sector and 35 on the second. This needs the
    // rows in ascending order of `percent`.
    const int total = std::ranges::max_element(sectors, {}, &Sector::percent)->percent;
    const int drawn = rng().between(1, total);
    return findRow(sectors, [&](const Sector& candidate) { return drawn <= candidate.percent; });
}

// A player who has not yet been shown the boosters wins none.
const Sector* RouletteWheel::drawWithoutBoosters() {
    // Drawing again, rather than picking a substitute, keeps the odds of the other sectors in
    // proportion to each other.
    for (int draws = 0; draws < kMostDraws; ++draws) {
        const Sector* drawn = draw();
        if (!drawn || !holdsBooster(*drawn)) return drawn;
    }
    // Getting here means that each draw returned a sector, so the table has a first row.
    return &sectors_.rows().front();
}

}  // namespace shoalkin
