/*
 * Builds the floor tiles under the blocks from the map and wears them down. CreateMapObject_Ice
 * turns each map value into a kind and hit points, and lay puts the sprite, its record in IceGrid
 * and the cleaned mark in place together. A hit on a tile that wears down either lays it again
 * with one point fewer or removes it, and broken ice, weeds and infection are then reported
 * onward. Cleaned tiles take no damage from a hit.
 */
#include "game/board/specials/BottomLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/board/MissionCollector.h"
#include "game/board/fx/BlockAnimations.h"
#include "game/board/fx/CellEffects.h"
#include "game/board/fx/DebrisProfiles.h"
#include "game/board/fx/EffectLayer.h"
#include "game/board/fx/ObstacleSprites.h"
#include "game/board/fx/Rubble.h"

namespace shoalkin {
namespace {

// The map values of a family count its hit points up from one.
struct TileFamily {
    int firstValue;
    int mostHitPoints;
    ENUM_OBJECT_ICE kind;
    bool popsIn;
};
constexpr TileFamily kTileFamilies[] = {{map_value::kIce, 3, OBJECT_ICE_ICE, true},
                                        {map_value::kWeeds, 3, OBJECT_ICE_WEED, false},
                                        {map_value::kHiddenTile, 2, OBJECT_ICE_HIDDEN_TILE, false},
                                        {map_value::kBadInfection, 1, OBJECT_ICE_INFECT_BAD, true},
                                        {map_value::kCleaned, 1, OBJECT_ICE_INFECT_GOOD, true}};

bool wearsDown(ENUM_OBJECT_ICE kind) {
    return kind == OBJECT_ICE_ICE || kind == OBJECT_ICE_WEED || kind == OBJECT_ICE_HIDDEN_TILE;
}

}  // namespace

void BottomLayer::CreateMapObject_Ice(Entrance entrance) {
    const MapData* area = board_.area();
    if (!area) return;
    for (Cell cell : kAllCells) {
        if (state_.UseBlock[cell]) build(cell, area->BottomLayer[cell], entrance);
    }
    // Runs after the loop because lay sets the marks: one cleaned cell on the map is enough to
    // switch the cleaning target on.
    state_.IsFillInfectionMission = state_.GoodInfectionMark.contains(true);
}

void BottomLayer::build(Cell cell, int value, Entrance entrance) {
    const auto family = std::ranges::find_if(kTileFamilies, [value](const TileFamily& each) {
        // A family of three that starts at value v takes v, v + 1 and v + 2, for 1, 2 and 3 hit
        // points. A value outside the families lays nothing.
        return value >= each.firstValue && value < each.firstValue + each.mostHitPoints;
    });
    if (family == std::end(kTileFamilies)) return;
    if (family->kind == OBJECT_ICE_WEED && !ctx_.traits.obstacles.mapLaysWeeds) return;

    Sprite& tile = lay(cell, family->kind, value - family->firstValue + 1);
    const bool popsIn = entrance == Entrance::PopIn && family->popsIn;
    if (popsIn) popIn(tile, cell, 0.4f, 1.f);
    if (family->kind != OBJECT_ICE_INFECT_BAD) return;
    // The growth waits for the pop-in of its own cell, or starts at once when the tile does not
    // pop in.
    tile.run(
        sequence(delay(popsIn ? popInDelay(cell) : 0.f), animate(ctx_.frames.infectionGrowth, popsIn ? 0.05f : 0.03f)));
}

Sprite& BottomLayer::lay(Cell cell, ENUM_OBJECT_ICE kind, int hitPoints) {
    // Takes the old sprite off before its record is overwritten.
    remove(cell);
    const bool cleaned = kind == OBJECT_ICE_INFECT_GOOD;
    Sprite& tile = addSprite(board_.blockParent(), floorTileFrame(kind, hitPoints), state_.CellPos[cell],
                             cleaned ? floor_z::kCleanedTile : floor_z::kTile);
    state_.IceGrid[cell] = {tile, kind, hitPoints};
    state_.GoodInfectionMark[cell] = cleaned;
    return tile;
}

void BottomLayer::hit(Cell cell) {
    // The kinds the two steps act on do not overlap, so each leaves the other's tiles alone.
    Crash_Ice_Object(cell);
    Crash_Ice_Infection_Object(cell);
}

void BottomLayer::Crash_Ice_Object(Cell cell) {
    Object_Ice_Type& tile = state_.IceGrid[cell];
    // Copied because tile refers to the grid's own record, which remove resets before the kind is
    // last used.
    const ENUM_OBJECT_ICE kind = tile.kind;
    if (!wearsDown(kind)) return;

    const Vec2 at = state_.CellPos[cell];
    --tile.hitPoints;
    if (kind == OBJECT_ICE_HIDDEN_TILE) {
        CreateEffect_IceCoverCrash(board_.blockParent(), at, tile.hitPoints);
    } else {
        board_.CreateEffect_IceCrash(at, tile.hitPoints, kind);
    }
    if (tile.hitPoints > 0) {
        lay(cell, kind, tile.hitPoints);
        return;
    }
    lightFlash(board_.blockParent(), ctx_.frames, at);
    remove(cell);
    if (kind == OBJECT_ICE_ICE) board_.onIceBroken();
    if (kind == OBJECT_ICE_WEED) UpCount_BreakIceBlock2();
}

void BottomLayer::Crash_Ice_Infection_Object(Cell cell) {
    if (state_.IceGrid[cell].kind != OBJECT_ICE_INFECT_BAD) return;
    CreateEffect_InfectIceCrash(board_.blockParent(), ctx_.frames, state_.CellPos[cell]);
    remove(cell);
    ++state_.counters.BreakIceInfectionObject;
    state_.IsIceInfectionCrashed = true;
    ctx_.host.missionChanged(eMISSION_TYPE_ICE_INFECTION);
}

// Leaves GoodInfectionMark as it is: the hits remove no cleaned tile, and lay sets the mark anew.
void BottomLayer::remove(Cell cell) {
    removeAndReset(state_.IceGrid[cell].sprite);
    state_.IceGrid[cell] = {};
}

void BottomLayer::CreateEffect_IceCrash(Vec2 at, int hitPointsLeft, ENUM_OBJECT_ICE kind) {
    const bool ice = kind == OBJECT_ICE_ICE;
    // Ice with 2 points left takes the letter c, and weeds with 2 left take 03. The doubled
    // percent sign leaves a %02d in the name for a number to be filled in later.
    const Debris shards{.at = board_.toWorld(at),
                        .format = ice ? stringf("eff_tile_ice_%c00%%02d.png", 'a' + hitPointsLeft)
                                      : stringf("eff_weeds_%02d_%%02d.png", hitPointsLeft + 1),
                        .pieces = ice ? 4 : 3,
                        .repeats = 3,
                        .scale = 0.5f};
    DebrisSpec spray = sprayedDebris(Range{1.f, 5.f}.draw(), {1.f, 50.f}, 10.f);
    spray.driftFactor = board_.scale();
    effectLayer().Make_Break_Effect_Big_New(shards, spray);
}

void BottomLayer::UpCount_BreakIceBlock() {
    ctx_.collector.announce(eMISSION_TYPE_ICE);
}

void BottomLayer::UpCount_BreakIceBlock2() {
    ctx_.collector.announce(eMISSION_TYPE_WEEDS);
}

}  // namespace shoalkin
