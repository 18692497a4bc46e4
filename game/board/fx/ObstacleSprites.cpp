/*
 * Picks frames by hit points and adds or removes the child sprites that dress a block. Children
 * are found again by name: decorate, addWeb and addBox give the names, and the removing functions
 * look them up. A part that is leaving loses its name first, so the names tell what still counts
 * as present, even while an old part is fading. No other record of the parts is kept here.
 */
#include "game/board/fx/ObstacleSprites.h"

#include <algorithm>

#include "game/board/rules/Chance.h"

namespace shoalkin {
namespace {

constexpr int kDamagedStoneZ = 2000;
constexpr int kToughestStone = 4;

// For one hit point and up.
constexpr const char* kIceFrames[] = {"tile_ice_a0001.png", "tile_ice_a0002.png", "tile_ice_a0003.png"};
constexpr const char* kWeedFrames[] = {"tile_weeds_01.png", "tile_weeds_02.png", "tile_weeds_03.png"};
constexpr const char* kHiddenTileFrames[] = {"hidden_tiles_01.png", "hidden_tiles_02.png"};
// The file numbers run against the hit points: one hit point shows 0004 and three show 0002.
constexpr const char* kDamagedStoneFrames[] = {"tile_stone_a0004.png", "tile_stone_a0003.png", "tile_stone_a0002.png"};

template <std::size_t Count>
const char* frameFor(const char* const (&frames)[Count], int hitPoints) {
    // Clamping keeps the index inside the table for any count. With three frames, 5 hit points
    // give index 2 and 0 gives index 0.
    return frames[std::clamp<int>(hitPoints, 1, Count) - 1];
}

enum class Motion { Still, Pulse, Glint };

struct Decoration {
    int hitPoints;
    const char* frame;
    const char* name;
    int z;
    Motion motion;
};
// Rows match on exactly equal hit points, and several may match: 2 hit points add both Sub_2 and
// Sub_3, the latter on top by its z. The names must differ from each other, since showDamagedStone
// removes the parts by them.
constexpr Decoration kButterflyDecorations[] = {{4, "tile_special_a02.png", "Sub_5", 1, Motion::Still},
                                                {3, "tile_special_02.png", "Sub_4", 1, Motion::Pulse},
                                                {2, "tile_special_03.png", "Sub_2", 1, Motion::Still},
                                                {2, "tile_special_04.png", "Sub_3", 2, Motion::Glint},
                                                {1, "tile_special_06.png", "Sub_1", 1, Motion::Glint}};

Action glintAround(Vec2 middle) {
    const Action blink = sequence(fadeOut(0.1f), fadeIn(0.1f));
    constexpr Vec2 kSway{4.f, 4.f};
    // The moves are absolute and end in the middle again, so the endless repeat does not drift.
    // One round lasts 4.4 seconds.
    return sequence(blink, delay(1.3f), blink, blink, moveTo(0.5f, middle + kSway), moveTo(0.5f, middle - kSway),
                    moveTo(0.5f, middle), delay(1.f));
}

// Adds parts without removing earlier ones, so a stone that is already dressed must be stripped
// first.
void decorate(Sprite& stone, int hitPoints) {
    for (const Decoration& row : kButterflyDecorations) {
        if (row.hitPoints != hitPoints) continue;
        Sprite& part = addSpriteAtCentre(stone, row.frame, row.z);
        part.setName(row.name);
        if (row.motion == Motion::Pulse) part.run(forever(sequence(fadeTo(0.3f, 200), fadeTo(0.3f, 255), delay(0.5f))));
        if (row.motion == Motion::Glint) part.run(forever(glintAround(part.position())));
    }
}

const char* butterflyStoneFrame(bool bare) {
    return bare ? "tile_special_05.png" : "tile_special_01.png";
}

// A row's index in kBoxParts is its layer number. The exit gets the part's position at the moment
// of removal and builds the action that it leaves with.
struct BoxPart {
    std::string_view name;
    const char* frame;
    Vec2 anchor;
    float scale;
    float rise;  // above the middle of the block
    Action (*exit)(Vec2 position);
};

// From the bottom up.
constexpr BoxPart kBoxParts[kMostBoxParts] = {
    {kBoxBottomName, "map_top_box_down.png", anchor::kTop, 2.f, 0.f, [](Vec2) { return hide(); }},
    {"BoxTop", "map_top_box_up.png", anchor::kBottom, 2.f, -14.f,
     [](Vec2 at) {
         return spawn(jumpTo(0.5f, at + Vec2{60.f, 20.f}, 60.f), rotateTo(0.5f, 90.f));
     }},
    {"BoxLine", "map_top_box_lock.png", anchor::kMiddle, 1.96f, -6.f,
     [](Vec2 at) {
         return spawn(moveTo(0.4f, {at.x, 0.f}), scaleTo(0.4f, 2.f, 0.1f));
     }},
    {"BoxRibbon", "map_top_box_kraken.png", anchor::kMiddle, 2.f, 18.f, [](Vec2) { return fadeOut(0.2f); }},
};

// The name goes at once, so that the next hit finds the next part while this one is still leaving.
void sendAway(Node& part, Action exit) {
    part.setName({});
    part.run(sequence(std::move(exit), removeSelf()));
}

}  // namespace

// The two infected kinds have a single look and ignore the hit points. A kind without a case of
// its own is drawn as ice.
const char* floorTileFrame(ENUM_OBJECT_ICE kind, int hitPoints) {
    switch (kind) {
        case OBJECT_ICE_WEED: return frameFor(kWeedFrames, hitPoints);
        case OBJECT_ICE_HIDDEN_TILE: return frameFor(kHiddenTileFrames, hitPoints);
        case OBJECT_ICE_INFECT_BAD: return "map_bottom_infect_bad_10.png";
        case OBJECT_ICE_INFECT_GOOD: return "map_bottom_infect_good.png";
        default: return frameFor(kIceFrames, hitPoints);
    }
}

void growWithBounce(Node& sprite) {
    sprite.setScale(0.3f);
    sprite.run(eased(ease::kBounceOut, scaleTo(0.5f, 1.f)));
}

void dressNewButterflyStone(Sprite& stone, int hitPoints) {
    stone.setFrame(SpriteFrame::named(butterflyStoneFrame(hitPoints == 1)));
    decorate(stone, hitPoints);
}

void showDamagedStone(Sprite& stone, ENUM_BLOCK_TYPE kind, int hitPoints) {
    // The stopped actions may have left the stone hidden or half scaled, so both are set back
    // after the stop and not before it.
    stone.stopAllActions();
    stone.setVisible(true);
    stone.setScale(1.f);
    stone.setLocalZ(kDamagedStoneZ);
    if (kind == BLOCK_TYPE_STONE) return stone.setFrame(SpriteFrame::named(frameFor(kDamagedStoneFrames, hitPoints)));

    // Removes the parts of every stage by name, because the stone's earlier hit points are not
    // known here.
    for (const Decoration& row : kButterflyDecorations) stone.removeChildByName(row.name);
    const bool decorated = hitPoints < kToughestStone;
    // With 4 or more hit points left the stone gets the bare frame and no parts. With 3 or 2 it
    // gets the other frame and its parts, and with 1 the bare frame and Sub_1.
    stone.setFrame(SpriteFrame::named(butterflyStoneFrame(hitPoints == 1 || !decorated)));
    if (decorated) decorate(stone, hitPoints);
}

void addDropObjectGlow(Sprite& object) {
    Sprite& glow = addSpriteAtCentre(object, "eff_mission_object_001.png", -1);
    glow.setScale(2.f);
    glow.setOpacity(0);
    const Action flare = spawn(sequence(fadeIn(0.5f), delay(0.3f), fadeOut(0.2f)), rotateBy(1.f, 180.f));
    // The wait is drawn once, when the action is built, and then repeats unchanged. Each glow thus
    // keeps its own period of 4 to 6 seconds, flare included, and objects seldom flash together.
    glow.run(forever(sequence(delay(Range{3.f, 5.f}.draw()), flare)));
}

void addWeb(Sprite& block) {
    Sprite& web = addSpriteAtCentre(block, "map_top_web.png", 10);
    web.setName(kWebName);
    web.setScale(2.f);
}

// A second call while the web is still fading answers false, as sendAway has already taken its
// name.
bool removeWeb(Sprite& block) {
    Node* web = block.childByName(kWebName);
    if (web) sendAway(*web, fadeOut(0.1f));
    return web != nullptr;
}

// Fills layers from the bottom, so 2 parts give the bottom and the lid. Counts above kMostBoxParts
// are cut, and zero or less adds nothing. The parts share one z order and are added from the
// bottom up.
void addBox(Sprite& block, int parts) {
    for (int layer = 0; layer < std::min(parts, kMostBoxParts); ++layer) {
        const BoxPart& row = kBoxParts[layer];
        Sprite& part = addSprite(block, row.frame, block.contentSize().centre() + Vec2{0.f, row.rise}, 1);
        part.setName(row.name);
        part.setAnchor(row.anchor);
        part.setScale(row.scale);
    }
}

std::optional<int> removeTopBoxPart(Sprite& block) {
    // Searches from the ribbon down. In a box of two parts, layers 3 and 2 are missing and the
    // call answers 1, the next call 0, and the one after that nothing. CreateEffect_BoxCrash
    // numbers its layers the same way.
    for (int layer = kMostBoxParts - 1; layer >= 0; --layer) {
        Node* part = block.childByName(kBoxParts[layer].name);
        if (!part) continue;
        sendAway(*part, kBoxParts[layer].exit(part->position()));
        return layer;
    }
    return std::nullopt;
}

void shakeVase(Node& vase, Vec2 cellCentre) {
    vase.stopAllActions();
    // The jolts are relative, so a shake that was cut short would leave the vase off centre if its
    // place were not restored first.
    vase.setPosition(cellCentre);
    vase.setScale(kBlockScale);
    const float side = cosmeticRng().between(0, 1) == 1 ? 1.f : -1.f;
    const auto jolt = [side](float distance) { return moveBy(0.05f, {distance * side, 0.f}); };
    const Action rest = delay(0.01875f);
    // The jolts add up to 4 - 7 + 5 - 2 = 0, which brings the vase back to the centre on either
    // side.
    vase.run(sequence(jolt(4.f), rest, jolt(-7.f), rest, jolt(5.f), jolt(-2.f)));
}

}  // namespace shoalkin
