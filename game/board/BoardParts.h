// Owns the parts that every board has. Only `PuzzleBoard` includes this; all others go through
// the context.
#pragma once

#include "game/board/BlockRemover.h"
#include "game/board/BoardBuilder.h"
#include "game/board/BoardScenery.h"
#include "game/board/FallController.h"
#include "game/board/MatchResolver.h"
#include "game/board/MissionCollector.h"
#include "game/board/StartCheck.h"
#include "game/board/SwapController.h"
#include "game/board/TurnController.h"
#include "game/board/specials/Balloons.h"
#include "game/board/specials/BigBlocks.h"
#include "game/board/specials/BoardWave.h"
#include "game/board/specials/BombBlast.h"
#include "game/board/specials/BottomLayer.h"
#include "game/board/specials/Cleaning.h"
#include "game/board/specials/ColourClear.h"
#include "game/board/specials/Combinations.h"
#include "game/board/specials/Covers.h"
#include "game/board/specials/FishBlast.h"
#include "game/board/specials/HiddenStatues.h"
#include "game/board/specials/Infection.h"
#include "game/board/specials/Landings.h"
#include "game/board/specials/LineBlast.h"
#include "game/board/specials/MagicHat.h"
#include "game/board/specials/NeighbourHits.h"
#include "game/board/specials/Pinwheels.h"
#include "game/board/specials/SpecialFiring.h"
#include "game/board/specials/SpecialMaker.h"
#include "game/board/specials/Stones.h"
#include "game/board/specials/Throwers.h"
#include "game/board/specials/Vases.h"

namespace shoalkin {

// Members are built in the order they are declared and destroyed in reverse, so the order matters:
// the references first, then the timeline and frames, then the context, then the parts that are
// made from it. The parts hold on to this object's own context, so the object has to stay where it
// was built.
struct BoardParts {
    BoardParts(PuzzleBoard& owner, const BoardTraits& ownerTraits, BoardHost& ownerHost)
        : board(owner), traits(ownerTraits), host(ownerHost) {}

    // Held by reference, so the board, its traits and its host must outlive this object.
    PuzzleBoard& board;
    const BoardTraits& traits;
    BoardHost& host;
    // Its constructor adds a node to the board at once, so the board must already be able to take
    // children when this object is built.
    BoardTimeline timeline{board};
    BoardFrames frames = BoardFrames::Create_Animations();

    // Names the parts before their constructors have run. Passing them on by reference is fine,
    // but a part's constructor must not reach through the context to a part that is declared
    // further down. The arguments are matched by position, so a new part needs the same place here
    // as in `BoardContext`.
    BoardContext context{board,     traits,  host,         timeline, frames,    scenery,     builder,      startCheck,
                         swaps,     matches, specialMaker, remover,  collector, fall,        turn,         balloons,
                         bigBlocks, wave,    bombs,        bottom,   cleaning,  colourClear, combinations, covers,
                         fish,      statues, infection,    landings, lines,     hats,        neighbours,   pinwheels,
                         firing,    stones,  throwers,     vases};

    BoardScenery scenery{context};
    BoardBuilder builder{context};
    StartCheck startCheck{context};
    SwapController swaps{context};
    MatchResolver matches{context};
    SpecialMaker specialMaker{context};
    BlockRemover remover{context};
    MissionCollector collector{context};
    FallController fall{context};
    TurnController turn{context};

    // These are destroyed before the parts above, so their destructors may not be called upon by
    // those.
    Balloons balloons{context};
    BigBlocks bigBlocks{context};
    BoardWave wave{context};
    BombBlast bombs{context};
    BottomLayer bottom{context};
    Cleaning cleaning{context};
    ColourClear colourClear{context};
    Combinations combinations{context};
    Covers covers{context};
    FishBlast fish{context};
    HiddenStatues statues{context};
    Infection infection{context};
    Landings landings{context};
    LineBlast lines{context};
    MagicHat hats{context};
    NeighbourHits neighbours{context};
    Pinwheels pinwheels{context};
    SpecialFiring firing{context};
    Stones stones{context};
    Throwers throwers{context};
    Vases vases{context};
};

}  // namespace shoalkin
