/*
 * Lays webs and boxes over blocks as the map's top layer asks, then takes the hits on them.
 * CoverType tells which cover a block has, and the sprite carries the parts, so both must change
 * together. A hit tries the web first and the box second, and reports whether either took it. When
 * the last box part goes from a mission block, the cell is cleared and a key flies to the HUD,
 * where its arrival updates the count.
 */
#include "game/board/specials/Covers.h"

#include "game/board/BlockRemover.h"
#include "game/board/MissionCollector.h"
#include "game/board/fx/CellEffects.h"
#include "game/board/fx/ObstacleSprites.h"
#include "game/board/fx/Rubble.h"

namespace shoalkin {

void Covers::CreateMapBlock_ForTop() {
    const MapData* area = board_.area();
    if (!area) return;
    for (Cell cell : kAllCells) {
        BlockType& block = state_[cell];
        if (!state_.UseBlock[cell] || !block.BlockSprite) continue;
        const int value = area->TopLayer[cell];
        if (value == map_value::kWeb) {
            addWeb(*block.BlockSprite);
            block.CoverType = Cover::Web;
        } else if (value >= map_value::kBox && value < map_value::kBox + kMostBoxParts) {
            // The offset from kBox is one less than the number of parts: kBox + 2 gives a box of
            // three.
            addBox(*block.BlockSprite, value - map_value::kBox + 1);
            block.CoverType = Cover::Box;
        }
    }
}

bool Covers::Crash_Top_Objects(Cell cell) {
    return breakWeb(cell) || takeBoxPart(cell, Debris::Thrown);
}

bool Covers::peel(Cell cell) {
    return breakWeb(cell) || takeBoxPart(cell, Debris::None);
}

bool Covers::breakWeb(Cell cell, BreakSound sound) {
    BlockType& block = state_[cell];
    // If the sprite has no web to remove, CoverType stays as it was and the hit is free to go on
    // to the box.
    if (block.CoverType != Cover::Web || !block.BlockSprite || !removeWeb(*block.BlockSprite)) return false;
    block.CoverType = Cover::None;
    CreateEffect_LockCrash(board_.blockParent(), block.BlockSprite->position(), sound);
    return true;
}

void Covers::CrashObject_Box(Cell cell) {
    takeBoxPart(cell, Debris::Thrown);
}

bool Covers::takeBoxPart(Cell cell, Debris debris) {
    BlockType& block = state_[cell];
    if (block.CoverType != Cover::Box || !block.BlockSprite) return false;
    // This hit settles any that the box was still owed, so one match or blast costs it one part.
    state_.NeighborHitMark[cell] = false;

    // Layer 0 means the last part. A box whose sprite has no part left also counts as 0, so its
    // cover is lifted instead of blocking the cell for good.
    const int layer = removeTopBoxPart(*block.BlockSprite).value_or(0);
    if (debris == Debris::Thrown) {
        CreateEffect_BoxCrash(board_.blockParent(), block.BlockSprite->position(), layer);
        if (layer == 0) lightFlash(board_.blockParent(), ctx_.frames, block.BlockSprite->position());
    }
    if (layer > 0) return true;
    block.CoverType = Cover::None;
    if (block.BlockKind == BLOCK_TYPE_MISSION_B) releaseKey(cell);
    return true;
}

void Covers::releaseKey(Cell cell) {
    ctx_.remover.clearCell(cell);
    const HudFlight flight{.image = "icon_object_mission_b.png",
                           .from = board_.conver_for_BlockPos(cell),
                           .slot = ctx_.collector.slotOf(eMISSION_TYPE_BOX)};
    // The callback runs the recount on arrival, not at the moment the box breaks.
    ctx_.collector.send(state_.counters.BreakBoxObject, flight, [this] { UpCount_BreakBoxKey(); });
    playSound("sound/EFF_spec_bl_get");
}

void Covers::UpCount_BreakBoxKey() {
    state_.counters.BreakBoxObject.arrive();
    ctx_.host.recountMissions();
}

}  // namespace shoalkin
