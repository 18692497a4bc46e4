// What the tests of the specials and obstacles share, on top of a board set up from a drawing.
#pragma once

#include "game/board/BlockRemover.h"
#include "game/board/play/HintController.h"
#include "game/board/specials/NeighbourHits.h"
#include "tests/support/BoardTest.h"

namespace shoalkin {

class SpecialsTest : public BoardTest {
protected:
    // Where a drawing's bottom left cell stands unless it says otherwise.
    static constexpr Cell kFirst{2, 4};
    static constexpr Cell kMiddle{4, 4};

    BoardContext& parts() const { return board().context(); }
    const MissionCounters& counters() const { return cells().counters; }
    int emptyCells() const { return std::ranges::count_if(cells().BlockGrid, &BlockType::empty); }
    int blocksOf(int kind) const { return cells().getBlockCount(kindOf(kind)); }

    void blast(Cell cell) { parts().remover.CrashBlock_at_Point(cell); }

    // What a matched block of that colour does to its neighbours, with time for them to react.
    void matchAt(Cell cell, int colour = 1) {
        parts().builder.MakeBlockSprite(cell, colour);
        board().removeMarked(cell);
        wait(0.6);
        parts().builder.MakeBlockSprite(cell, colour);
        board().Switch_Tick_Moving(true);
        wait(0.1);
    }

    // Plays on until the condition holds, and answers how long that took.
    double secondsUntil(const std::function<bool()>& condition) {
        const auto start = clock().milliseconds();
        EXPECT_TRUE(waitUntil(condition));
        return static_cast<double>(clock().milliseconds() - start) / 1000;
    }

    void expectTurnEnds() {
        settle();
        EXPECT_FALSE(outside().isBusy());
        // A hint would swell its blocks.
        board().playContext().hints.MatchAble_Action_AllStop();
        board().setGamePlayTime(0.f);
        expectSoundBoard();
        EXPECT_THAT(missingAssets(), testing::IsEmpty());
    }
};

// A few frames, for the steps between a touch and the action that it starts.
inline constexpr double kSlack = 0.06;

}  // namespace shoalkin
