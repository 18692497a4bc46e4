// Puts the current area of the map on the board, and takes it off again.
#pragma once

#include <vector>

#include "game/board/BoardContext.h"

namespace shoalkin {

enum class Entrance { AtOnce, PopIn };

class BoardBuilder : public BoardPart {
public:
    using BoardPart::BoardPart;

    // On an empty board: the floor, every layer and the marks, with no ready match and at least one move.
    void buildArea(Entrance entrance);
    // Throws the blocks away and deals them from the map again.
    void rebuildBlocks();

    // Takes the area's outline and the stage's colour count, which it answers.
    int FirstSetting_UseBlock();
    // Fills every cell that is still empty from the block layer.
    void CreateMapBlock(Entrance entrance);
    // Makes the block that a block-layer value stands for, in place of whatever the cell held.
    BlockType& MakeBlockSprite(Cell cell, int value, Entrance entrance = Entrance::AtOnce);

    // The sprites of all that stands in or under the cells.
    std::vector<Ref<Node>> cellSprites() const;
    // Sweeps the blocks away in a diagonal wave and answers how long that takes. The cells keep their records.
    float SubMap_ChangeAction();
    // Empties the board at once; its sprites dissolve over the next second.
    void tearDown();

private:
    void dealBlocks(Entrance entrance);
    std::vector<Ref<Node>> blockSprites() const;
};

}  // namespace shoalkin
