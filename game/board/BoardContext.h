// How the parts of one board reach each other. Each part owns its own share of the work and of
// the state; `BoardParts` makes them all and fills this in.
#pragma once

#include "game/board/BoardHost.h"
#include "game/board/BoardTimeline.h"
#include "game/board/PuzzleBoard.h"
#include "game/board/fx/BoardFrames.h"

namespace shoalkin {

struct BoardContext {
    PuzzleBoard& board;
    const BoardTraits& traits;
    BoardHost& host;
    BoardTimeline& timeline;
    const BoardFrames& frames;

    class BoardScenery& scenery;
    class BoardBuilder& builder;
    class StartCheck& startCheck;
    class SwapController& swaps;
    class MatchResolver& matches;
    class SpecialMaker& specialMaker;
    class BlockRemover& remover;
    class MissionCollector& collector;
    class FallController& fall;
    class TurnController& turn;

    class Balloons& balloons;
    class BigBlocks& bigBlocks;
    class BoardWave& wave;
    class BombBlast& bombs;
    class BottomLayer& bottom;
    class Cleaning& cleaning;
    class ColourClear& colourClear;
    class Combinations& combinations;
    class Covers& covers;
    class FishBlast& fish;
    class HiddenStatues& statues;
    class Infection& infection;
    class Landings& landings;
    class LineBlast& lines;
    class MagicHat& hats;
    class NeighbourHits& neighbours;
    class Pinwheels& pinwheels;
    class SpecialFiring& firing;
    class Stones& stones;
    class Throwers& throwers;
    class Vases& vases;
};

// The base of every part. A part lives as long as its board, so the steps it puts on the
// timeline may capture `this`. Its constructor must not use another part.
class BoardPart {
public:
    explicit BoardPart(BoardContext& context)
        : ctx_(context), board_(context.board), state_(context.board.state()), timeline_(context.timeline) {}
    BoardPart(const BoardPart&) = delete;
    BoardPart& operator=(const BoardPart&) = delete;

protected:
    BoardContext& ctx_;
    PuzzleBoard& board_;
    BoardState& state_;
    BoardTimeline& timeline_;
};

}  // namespace shoalkin
