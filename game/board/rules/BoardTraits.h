// The numbers, sets and skipped steps in which one use of the board differs from another.
// The defaults are those of a stage; the demonstration board names what it changes. They are
// grouped so that each piece of the board sees only its own.
#pragma once

#include "engine/core/Geometry.h"
#include "game/board/rules/Chance.h"
#include "game/board/rules/MatchFinder.h"
#include "game/board/rules/MoveFinder.h"

namespace shoalkin {

struct LayoutTraits {
    Vec2 cellPitch{75.f, 75.f};
    float statueInset = 37.5f;
    Range vanishDelay{0.5f, 1.f};
    Range glintWait{1.5f, 3.f};
    bool clampColours = true;  // seven or more colours play as five
    int fewestColours = 0;
    bool floorMoves = true;  // the moves left never read below 0
};

struct SwapTraits {
    float seconds = 0.15f;
    // Of the two, the block that grows passes over the other.
    float movedScale = 0.322f;
    float otherScale = 0.598f;
    bool keepsScalesGoingBack = false;  // otherwise the two change roles when a swap is taken back
    KindSet flashKinds = kMatchingKinds;
};

struct MatchTraits {
    JoinRule squareSides = JoinRule::PlainUnlocked;
    bool scanSkipsLocked = true;
    bool shrinksReplacedBlock = true;  // the block that becomes a special; otherwise it goes at once
    MoveRule moves;
    // What counts as a ready match on a new board.
    KindSet startCheckKinds = kMatchingKinds;
    JoinRule startCheckRule = JoinRule::Plain;
    bool startCheckSquares = true;
};

struct FallTraits {
    // Each frame the speed grows by a fixed step and by itself over this divisor.
    float accelDivisor = 40.f;
    float speedCap = 1600.f;
    bool clampSpeed = true;  // a speed past the cap is set back to it
    bool respectLocks = true;
    bool feedWalksAllDirections = false;
    bool strict202 = false;  // no slide up to the right while the cell ahead is being filled
    bool snapHome = true;
    bool settleWaitsForFlights = true;  // of missiles, balloons and letters
};

struct BlastTraits {
    bool removalHitsBox = true;
    bool tintOnRemove = true;
    // What sweeps and square blasts pass by.
    KindSet untouchable = kDropObjects | KindSet{BLOCK_TYPE_NONE};
    bool coversShield = true;      // a cover that takes a square blast's hit spares the block under it
    bool marksBoxes = false;       // a blasted cell owes its box one more hit at the end
    bool stoneSplash = false;      // stones beside a blasted cell are hit too
    bool endDealsOwedHits = true;  // otherwise they wait until the blocks are at rest
    bool quake = true;
};

struct LineTraits {
    float sweepLead = 0.3f;  // while the rockets wind up
    float restartAfter = 0.8f;
    bool restartTagged = true;       // a later blast may take the restart over
    bool edgeStartsFall = true;      // as soon as a sweep has reached the edge
    bool topCellStartsFall = false;  // at once, for a column fired from the top row
};

struct HatTraits {
    bool firesOnce = false;  // a full volley, whatever the target needs, and then every hat closes
};

struct ObstacleTraits {
    const char* strongboxShards = "eff_special_strongbox_04_%02d.png";
    bool strongboxPulsesHud = true;
    bool pinkBoxScattersWeeds = true;
    bool mapLaysWeeds = true;
    bool infectionTakesAnyFloor = false;  // otherwise only a bare one
};

struct BoardTraits {
    LayoutTraits layout;
    SwapTraits swap;
    MatchTraits match;
    FallTraits fall;
    BlastTraits blast;
    LineTraits line;
    HatTraits hat;
    ObstacleTraits obstacles;
};

inline constexpr BoardTraits kStageTraits{};

}  // namespace shoalkin
