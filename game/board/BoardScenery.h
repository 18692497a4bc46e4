// The parts of an area that never take part in play: its floor and outline, and the marks of its
// spawners, links and exits.
#pragma once

#include <vector>

#include "game/board/BoardContext.h"

namespace shoalkin {

class BoardScenery : public BoardPart {
public:
    using BoardPart::BoardPart;

    // Each of these replaces what its last call made.
    void layFloor();
    void Create_StartPoint();
    void CreateConnection_IN_Image();
    void CreateObjectOutGate_Image();

    // Hides the floor and the marks of links and exits.
    void hide();
    // Hands the floor and the outline over to the caller.
    std::vector<Ref<Node>> releaseFloor();
    // The same, and the marks of links and exits as well. The spawners' markers go at once.
    std::vector<Ref<Node>> releaseAll();

private:
    void addTile(std::string_view frame, Cell cell, int z);
    void Make_Map_OutLine(Cell cell);
    void Make_Map_OutLine_SideCheck(Cell cell);
    void addSpawnerMarker(Cell cell, Cell flow, const DropWeights& weights);
    void addLinkMark(std::string_view name, Cell cell, Cell facing);

    std::vector<Ref<Node>> MapTileSprites;
    std::vector<Ref<Node>> StartPointSprites;
    std::vector<Ref<Node>> ConnectGateSprites;
    std::vector<Ref<Node>> OutGateSprites;
};

// Removes the nodes from their parents and empties the list.
void removeAll(std::vector<Ref<Node>>& nodes);

}  // namespace shoalkin
