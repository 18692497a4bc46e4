/*
 * Lookups that leave a loaded stage unchanged, in which an index outside its list gives an empty
 * target or a null area.
 */
#include "game/board/map/MapData.h"

namespace shoalkin {
namespace {

template <class T>
bool holdsIndex(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

int MapDataLight::typeAt(int slot) const {
    return holdsIndex(TargetType, slot) ? TargetType[slot] : 0;
}

int MapDataLight::countAt(int slot) const {
    return holdsIndex(TargetCount, slot) ? TargetCount[slot] : 0;
}

// Unfilled slots read as type 0, so asking for 0 finds the first of them: with a single target of
// type 5 the answer is slot 1.
std::optional<int> MapDataLight::firstSlotOf(int type) const {
    for (int slot = 0; slot < kMissionSlots; ++slot) {
        if (typeAt(slot) == type) return slot;
    }
    return std::nullopt;
}

std::optional<int> MapDataLight::lastSlotOf(int type) const {
    for (int slot = kMissionSlots - 1; slot >= 0; --slot) {
        if (typeAt(slot) == type) return slot;
    }
    return std::nullopt;
}

// A score below Rank_Score_2 still earns one star, so the answer is never 0.
int MapDataLight::starsFor(int score) const {
    if (score >= Rank_Score_3) return 3;
    return score >= Rank_Score_2 ? 2 : 1;
}

Cell MapData::flowAt(Cell cell) const {
    switch (DirectionLayer[cell]) {
        case map_value::kFlowLeft: return kStepLeft;
        case map_value::kFlowRight: return kStepRight;
        case map_value::kFlowUp: return kStepUp;
        default: return kStepDown;
    }
}

// The pointer leads into areas and holds only until that vector is resized.
const MapData* StageMap::area(int index) const {
    return holdsIndex(areas, index) ? &areas[index] : nullptr;
}

}  // namespace shoalkin
