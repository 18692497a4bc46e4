// The numbers, sets and skipped steps in which the demonstration board differs from a stage's.
#pragma once

#include "game/board/rules/BoardTraits.h"

namespace shoalkin {

// The search for a move counts on any special but the rainbow, by its colour.
inline bool countsInDemoMove(const BlockType& block) {
    // Covered blocks are left out even when their kind matches, so a move that needs one does not
    // count.
    return kMatchingKinds.has(block.BlockKind) && !block.covered() && !block.isRainbow();
}

// Used in two opposite ways below: its complement goes into the move search, and the set itself,
// joined with the drop objects, is what blasts may not touch.
inline constexpr KindSet kEmptyOrStone = kStonesAndInfection | KindSet{BLOCK_TYPE_NONE};

inline constexpr BoardTraits kDemoTraits{
    .layout = {.cellPitch = {76.f, 75.f},
               .statueInset = 38.f,
               .vanishDelay = {0.f, 0.3f},
               .glintWait = {0.5f, 0.5f},
               .clampColours = false,
               .fewestColours = 1,
               .floorMoves = false},
    .swap = {.seconds = 0.2f,
             .movedScale = 0.552f,
             .otherScale = 0.368f,
             .keepsScalesGoingBack = true,
             .flashKinds = kColours},
    .match = {.squareSides = JoinRule::Plain,
              .scanSkipsLocked = false,
              .shrinksReplacedBlock = false,
              .moves = {countsInDemoMove, ~kEmptyOrStone},
              .startCheckKinds = kColours,
              .startCheckRule = JoinRule::WithSpecials,
              .startCheckSquares = false},
    .fall = {.accelDivisor = 50.f,
             .speedCap = 1500.f,
             .clampSpeed = false,
             .respectLocks = false,
             .feedWalksAllDirections = true,
             .strict202 = true,
             .snapHome = false,
             .settleWaitsForFlights = false},
    .blast = {.removalHitsBox = false,
              .tintOnRemove = false,
              .untouchable = kEmptyOrStone | kDropObjects,
              .coversShield = false,
              .marksBoxes = true,
              .stoneSplash = true,
              .endDealsOwedHits = false,
              .quake = false},
    .line = {.sweepLead = 0.f,
             .restartAfter = 1.f,
             .restartTagged = false,
             .edgeStartsFall = false,
             .topCellStartsFall = true},
    .hat = {.firesOnce = true},
    .obstacles = {.strongboxShards = "eff_special_strongbox_06_%02d.png",
                  .strongboxPulsesHud = false,
                  .pinkBoxScattersWeeds = false,
                  .mapLaysWeeds = false,
                  .infectionTakesAnyFloor = true},
};

}  // namespace shoalkin
