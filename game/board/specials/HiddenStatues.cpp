/*
 * Places statues from the map's top layer and collects each one when no cell over it hides it any
 * longer. A check walks the whole list, sends free statues to the HUD and marks them collected, so
 * they are handled once. The sprite fades while the flight is on its way, and the collector counts
 * the statue after both have ended.
 */
#include "game/board/specials/HiddenStatues.h"

#include <algorithm>

#include "game/board/MissionCollector.h"
#include "game/board/fx/ObstacleSprites.h"

namespace shoalkin {
namespace {

struct StatueSize {
    int width;
    int height;
    const char* frame;
};
// The index is the statue's kind, which is also added to the first hidden mission type to find its
// HUD slot. Keep the order in step with the map values and mission types.
constexpr StatueSize kSizes[] = {
    {1, 2, "hidden_object_1x2.png"}, {2, 2, "hidden_object_2x2.png"}, {2, 3, "hidden_object_2x3.png"}};

constexpr KindSet kHidesStatue = kStonesAndInfection | kDropObjects;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void HiddenStatues::CreateMapObject_Statue() {
    const MapData* area = board_.area();
    if (!area) return;
    const float inset = ctx_.traits.layout.statueInset;
    for (Cell cell : kAllCells) {
        const int kind = area->TopLayer[cell] - map_value::kStatue;
        if (!state_.UseBlock[cell] || kind < 0 || kind >= std::ssize(kSizes)) continue;
        const StatueSize& size = kSizes[kind];
        Sprite& sprite =
            addSprite(board_.blockParent(), size.frame, state_.CellPos[cell] - Vec2{inset, inset}, floor_z::kStatue);
        // The map's cell is the bottom left corner, from which the picture extends to the right
        // and up.
        sprite.setAnchor(anchor::kBottomLeft);
        state_.Statues.push_back({sprite, kind, size.width, size.height, cell});
    }
}

bool HiddenStatues::Check_Statues_GetAble() {
    // Without map data nothing can be waiting, so the answer is that all are free.
    if (!board_.area() || !board_.header()) return true;
    bool allFree = true;
    for (Object_Statue& statue : state_.Statues) {
        if (statue.collected) continue;
        if (isCovered(statue)) {
            // The loop goes on after a covered statue, so that others which are free are collected
            // in the same check.
            allFree = false;
        } else {
            collect(statue);
        }
    }
    return allFree;
}

bool HiddenStatues::isCovered(const Object_Statue& statue) const {
    return std::ranges::any_of(kAllCells, [&](Cell cell) {
        const BlockType& block = state_[cell];
        // One cell is enough to keep the statue hidden, be it by ice, by a kind in kHidesStatue or
        // by a cover on the block.
        return statue.covers(cell) &&
               (state_.IceGrid[cell].kind != OBJECT_ICE_NONE || kHidesStatue.has(block.BlockKind) || block.covered());
    });
}

void HiddenStatues::collect(Object_Statue& statue) {
    Sprite& sprite = *statue.sprite;
    const HudFlight flight{HudFlight::Style::Statue, kSizes[statue.kind].frame,
                           board_.toWorld(sprite.position() + sprite.contentSize().centre()),
                           ctx_.collector.slotOf(eMISSION_TYPE_HIDDEN_1X2 + statue.kind)};
    // The arrival takes only a hidden statue off the list, so it must not come before the fade has ended.
    const float seconds = std::max(ctx_.host.collect(flight), kFadeSeconds);
    // A flight of 1.2 s gives a fade of 0.5, a wait of 0.7 and the count at 1.3. A flight of 0.3
    // is stretched to 0.5, so the wait is never negative.
    sprite.run(sequence(fadeOut(kFadeSeconds), delay(seconds - kFadeSeconds), hide()));
    timeline_.aside(seconds + 0.1f, [this] { ctx_.collector.UpCount_Statue_Object(); });
    // Set at once, not on arrival, or the next check would send the same statue again.
    statue.collected = true;
    state_.IsStatueAction = true;
}

}  // namespace shoalkin
