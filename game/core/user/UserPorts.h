#pragma once

#include "game/Port.h"

// What the player's state needs from the layers above it.
namespace shoalkin {

// The first-run tutorial and the one-time guides, which keep their own progress.
class TutorialProgress {
public:
    virtual bool isTutorialFinished() = 0;
    // Ends the tutorial for a player whose progress was restored.
    virtual void finishTutorial() = 0;
    virtual bool isGuideSeen(int guideKind) = 0;

protected:
    ~TutorialProgress() = default;
};

// What the board counted during the stage just played.
class StageTally {
public:
    virtual int getUserMoveCount() = 0;
    virtual int getBreakCoinCount() = 0;

protected:
    ~StageTally() = default;
};

}  // namespace shoalkin
