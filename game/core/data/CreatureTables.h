#pragma once

#include <string>
#include <vector>

#include "game/core/data/Kinds.h"
#include "game/core/data/Saturate.h"
#include "game/core/data/Table.h"
#include "game/core/data/Tokens.h"

// What the fish table and the decoration table have in common.
namespace shoalkin {

// Reads the unlock condition, "game#stage". Without both numbers the defaults stay.
template <class Creature>
void readUnlockCondition(const CsvRow& row, Creature& creature) {
    const std::vector<int> numbers = splitInts(row.text("limitPuzzle"), '#');
    if (numbers.size() < 2) return;
    creature.unlockGame = static_cast<eGAME_NAME>(numbers[0]);
    creature.unlockStage = numbers[1];
}

inline std::vector<eFISH_ANIMATION> readAnimations(const CsvRow& row) {
    std::vector<eFISH_ANIMATION> animations;
    for (const int id : splitInts(row.text("animation"), '!')) animations.push_back(static_cast<eFISH_ANIMATION>(id));
    return animations;
}

// The creature list: the open creatures by sort index, then the locked ones likewise. Positions count from 1.
template <class Creature>
Creature* listedAt(int position, std::vector<Creature*> open, std::vector<Creature*> locked) {
    sortRowsBy(open, &Creature::sortIndex);
    sortRowsBy(locked, &Creature::sortIndex);
    open.insert(open.end(), locked.begin(), locked.end());
    return position >= 1 && position <= std::ssize(open) ? open[static_cast<std::size_t>(position - 1)] : nullptr;
}

// Of the candidates that need more than `clears`, the first to unlock. Null when the player owns that one already.
template <class Creature>
Creature* nextToUnlock(const std::vector<Creature*>& candidates, int clears) {
    Creature* next = nullptr;
    for (Creature* creature : candidates) {
        if (creature->unlockStage > clears && (!next || creature->unlockStage < next->unlockStage)) next = creature;
    }
    return next && !next->isOwned() ? next : nullptr;
}

template <class Creature>
int totalOwned(const std::vector<Creature>& creatures) {
    int total = 0;
    for (const Creature& creature : creatures) total = saturatedSum(total, creature.ownedCount());
    return total;
}

}  // namespace shoalkin
