// The cake: a big block with two rows of four slices, one column for each of the first four
// colours. A slice that is eaten lights its fuse, and a second after the last the cake explodes.
//
// A slice is named by its bit in the two masks; the front row has the lower four.
#pragma once

#include <memory>

#include "game/board/fx/BoardSprites.h"
#include "game/board/rules/BoardObjects.h"

namespace shoalkin {

class PuzzleBoard;

class DynamiteBlock : public BigBlockInfo, public std::enable_shared_from_this<DynamiteBlock> {
public:
    static constexpr int kSlices = 8;

    explicit DynamiteBlock(PuzzleBoard& owner) : owner_(owner) {}

    // Puts the slices on the picture.
    void Init();
    // Starts eating a slice of the hitter's colour, or any slice for a hitter of no kind. False when there is none.
    bool Crash(ENUM_BLOCK_TYPE hitter);

    bool isAllDynamiteDown() const { return present_ == 0 && animating_ == 0; }
    bool isBusy() const { return animating_ != 0 || isAllDynamiteDown(); }

private:
    // A step that is dropped once the cake has left the board.
    Action whileStanding(std::function<void(DynamiteBlock&)> step);
    bool isWhole(int bit) const { return (present_ & ~animating_ & bit) != 0; }
    int chooseSlice(ENUM_BLOCK_TYPE hitter) const;
    Sprite& slice(int bit) const;

    void action(int bit);
    void set_State(int bit) { present_ &= ~bit; }
    void set_ActionState(int bit) { animating_ &= ~bit; }
    void change_Texture(int bit);
    void change_Spark();
    void delete_this();

    PuzzleBoard& owner_;
    int present_ = (1 << kSlices) - 1;
    int animating_ = 0;
};

}  // namespace shoalkin
