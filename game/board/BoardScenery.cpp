/*
 * Draws the still pictures of an area from its map data and the board state. Each drawing method
 * clears its own list of sprites, adds new ones and records them there, which is why it can be
 * called again. Places come from `CellPos`, which must be filled in by then. Floor, outline, link
 * and exit sprites hang on the block parent and can be handed to a caller, while spawner markers
 * hang on the board itself and are removed instead.
 */
#include "game/board/BoardScenery.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "game/board/rules/SpawnPicker.h"

namespace shoalkin {
namespace {

// By the sides on which a cell has no neighbour: 1 above, 2 below, 4 left, 8 right.
constexpr const char* kOutlinePieces[] = {nullptr,    "1_01.png", "1_03.png", "6_01.png", "1_04.png", "2-04.png",
                                          "2_03.png", "3_02.png", "1_02.png", "2_01.png", "2_02.png", "3_04.png",
                                          "6_02.png", "3_03.png", "3_01.png", "4_0.png"};

// The offset leads to the diagonal neighbour; the picture goes on the cell that the offset starts
// from.
constexpr std::pair<Cell, const char*> kInnerCorners[] = {
    {{-1, -1}, "5_04.png"}, {{1, -1}, "5_01.png"}, {{-1, 1}, "5_03.png"}, {{1, 1}, "5_02.png"}};

constexpr std::pair<int, const char*> kSpawnerIcons[] = {
    {map_value::kBalloon, "icon_block_special_balloon.png"},
    {map_value::kDropObject, "icon_object_mission_a.png"},
    {map_value::kDropObject + 1, "icon_object_mission_a02.png"},
    {map_value::kDropObject + 2, "icon_object_mission_a03.png"},
    {map_value::kColumnLine, "icon_block_ver.png"},
    {map_value::kRowLine, "icon_block_hor.png"},
    {map_value::kBomb, "icon_block_bomb.png"},
    {map_value::kRainbow, "icon_block_spe.png"},
    {map_value::kFish, "icon_block_rocket.png"},
    {map_value::kPetSnack, "icon_block_special_cookie.png"},
    {map_value::kPig, "icon_block_special_pig.png"},
    {map_value::kCoin, "icon_block_special_coin.png"},
};

constexpr int kSpawnerMarkerZ = 200000;
constexpr float kSpawnerMarkerDistance = 60.f;
constexpr int kLinkMarkZ = 100;
constexpr float kLinkMarkShift = 19.f;
constexpr int kExitMarkZ = 1;

const char* spawnerIcon(int value) {
    for (const auto& [iconValue, icon] : kSpawnerIcons) {
        if (iconValue == value) return icon;
    }
    return "icon_block0001.png";
}

// Turns a picture that is drawn facing down.
float rotationToward(Cell step) {
    // Angles run clockwise from down. A step that is none of the three named here leaves the
    // picture as drawn.
    if (step == kStepLeft) return 90.f;
    if (step == kStepUp) return 180.f;
    return step == kStepRight ? 270.f : 0.f;
}

}  // namespace

void removeAll(std::vector<Ref<Node>>& nodes) {
    // The list is emptied before the first node goes, and the temporary keeps the nodes alive
    // until the loop is done.
    for (const Ref<Node>& node : std::exchange(nodes, {})) node->removeFromParent();
}

void BoardScenery::layFloor() {
    removeAll(MapTileSprites);
    const Size visible = view().visibleSize();
    const Size design = view().designSize();
    logInfo(" VisibleSize x = %f, y = %f, OrderSize x = %f, y = %f", visible.width, visible.height, design.width,
            design.height);
    for (Cell cell : kAllCells) {
        if (!state_.UseBlock[cell]) continue;
        // The sum changes by one from a cell to the next in its row or column, so the tiles
        // alternate: (2, 3) gives 5 and the b tile.
        addTile((cell.x + cell.y) % 2 == 0 ? "tile_basic_a.png" : "tile_basic_b.png", cell, block_z::kFloor);
        Make_Map_OutLine(cell);
        Make_Map_OutLine_SideCheck(cell);
    }
}

// The pictures are square, and would leave seams between cells that are wider than they are high.
void BoardScenery::addTile(std::string_view frame, Cell cell, int z) {
    Sprite& tile = addSprite(board_.blockParent(), frame, state_.CellPos[cell], z);
    tile.setScaleX(ctx_.traits.layout.cellPitch.x / ctx_.traits.layout.cellPitch.y);
    MapTileSprites.push_back(tile);
}

void BoardScenery::Make_Map_OutLine(Cell cell) {
    int openSides = 0;
    // The sides must stay in the order of the table's bits. A cell that is open above and to the
    // right gets 1 + 8 = 9, and so "2_01.png".
    for (int bit = 1; Cell side : {kStepUp, kStepDown, kStepLeft, kStepRight}) {
        if (!state_.onBoard(cell + side)) openSides |= bit;
        bit *= 2;
    }
    // A cell with neighbours on all four sides gives 0, whose entry is null and must not reach
    // `addTile`.
    if (openSides != 0) addTile(kOutlinePieces[openSides], cell, block_z::kOutline);
}

void BoardScenery::Make_Map_OutLine_SideCheck(Cell cell) {
    for (const auto& [corner, frame] : kInnerCorners) {
        // For the cell (3, 4) and the corner (1, -1), the piece is laid when (4, 3) is on the
        // board and (3, 3) is not.
        const bool notched = state_.onBoard(cell + corner) && !state_.onBoard(cell + Cell{0, corner.y});
        if (notched) addTile(frame, cell, block_z::kFloor);
    }
}

void BoardScenery::Create_StartPoint() {
    removeAll(StartPointSprites);
    const MapData* area = board_.area();
    if (!area) return;
    for (int index = 0; Cell cell : area->CreatePointList) {
        // The index moves on even for a spawner that gets no marker, so it stays in step with
        // `CreatePointList`.
        const DropWeights weights = usableWeights(*area, index++);
        if (!weights.empty()) addSpawnerMarker(cell, area->flowAt(cell), weights);
    }
}

void BoardScenery::addSpawnerMarker(Cell cell, Cell flow, const DropWeights& weights) {
    // Steps back against the flow: where blocks fall down, the marker sits 60 above its cell.
    const Vec2 place = state_.CellPos[cell] - directionOf(flow) * kSpawnerMarkerDistance;
    Sprite& marker = addSprite(board_, "block_special_slot_01.png", place, kSpawnerMarkerZ);
    marker.setRotation(rotationToward(flow));
    StartPointSprites.push_back(marker);

    const bool mixed = weights.size() > 1;
    Sprite& icon = addSprite(marker, mixed ? "block_special_slot_04.png" : spawnerIcon(weights.begin()->first),
                             marker.contentSize().centre() + Vec2{0.f, 2.f}, 1);
    icon.setScale(mixed ? 1.f : 0.45f);
    // Cancels the turn inherited from the marker, so that the icon stays upright whichever way the
    // blocks flow.
    icon.setRotation(-marker.rotation());

    // The middle of the lower edge, which the marker's rotation turns toward the flow. Both pieces
    // lie in front of the icon.
    const Vec2 mouth{marker.width() / 2, 10.f};
    addSprite(marker, "block_special_slot_02.png", mouth, 2);
    addSprite(marker, "block_special_slot_03.png", mouth, 3);
}

void BoardScenery::CreateConnection_IN_Image() {
    removeAll(ConnectGateSprites);
    const MapData* current = board_.area();
    if (!current) return;
    // Goes through all areas up to the first null, since a link that ends here may be listed by
    // another area. A link within one area gets both marks.
    for (int index = 0; const MapData* area = ctx_.host.area(index); ++index) {
        for (const LinkData& link : area->ConnectPointList) {
            if (link.StartSubIndex == state_.MapSubIndex) {
                addLinkMark("map_warp_start", link.entry(), current->flowAt(link.entry()));
            }
            if (link.EndSubIndex == state_.MapSubIndex) {
                addLinkMark("map_warp_end", link.exit(), -current->flowAt(link.exit()));
            }
        }
    }
}

void BoardScenery::addLinkMark(std::string_view name, Cell cell, Cell facing) {
    const Vec2 place = state_.CellPos[cell] + directionOf(facing) * kLinkMarkShift;
    Sprite& mark = addSprite(board_.blockParent(), std::string(name) + "_eff.png", place, kLinkMarkZ);
    mark.setBlend(kGlowBlend);
    mark.setRotation(rotationToward(facing));
    ConnectGateSprites.push_back(mark);

    Sprite& gate = addSprite(mark, std::string(name) + ".png", {mark.width() / 2, 0.f}, 0);
    // Anchored at its foot, the gate shrinks and grows at its far end only, in a cycle of three
    // seconds.
    gate.setAnchor(anchor::kBottom);
    gate.run(forever(sequence(scaleTo(1.5f, 1.f, 0.7f), scaleTo(1.5f, 1.f))));
}

void BoardScenery::CreateObjectOutGate_Image() {
    removeAll(OutGateSprites);
    if (!board_.area()) return;
    for (Cell cell : board_.area()->BoxPointList) {
        OutGateSprites.push_back(
            addSprite(board_.blockParent(), "map_bottom_mission.png", state_.CellPos[cell], kExitMarkZ));
    }
}

void BoardScenery::hide() {
    // Spawner markers are left out and stay visible.
    for (const auto* sprites : {&MapTileSprites, &ConnectGateSprites, &OutGateSprites}) {
        for (const Ref<Node>& sprite : *sprites) sprite->setVisible(false);
    }
}

std::vector<Ref<Node>> BoardScenery::releaseFloor() {
    // The sprites are still attached to their parent. With the list empty, the next `layFloor`
    // won't remove them, so that falls to the caller.
    return std::exchange(MapTileSprites, {});
}

std::vector<Ref<Node>> BoardScenery::releaseAll() {
    removeAll(StartPointSprites);
    std::vector<Ref<Node>> all = releaseFloor();
    for (auto* marks : {&ConnectGateSprites, &OutGateSprites}) {
        all.insert(all.end(), marks->begin(), marks->end());
        marks->clear();
    }
    return all;
}

}  // namespace shoalkin
