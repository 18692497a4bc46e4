#pragma once

#include "game/core/services/GameStates.h"

namespace engine {
class InputNode;
}

namespace shoalkin {

class Screens;

// Moves the game from state to state: it does what leaving and entering each one takes, and walks
// the start-up states, one a frame, from launch to the title.
class StateMachine {
public:
    StateMachine(engine::InputNode& root, Screens& screens) : root_(root), screens_(screens) {}

    // Changing to the current state does nothing.
    void changeTo(eGAME_STATE next);
    // Does nothing once start-up is over, or while the terms await consent.
    void advanceStartUp(float dt);

private:
    void leave(eGAME_STATE state, eGAME_STATE next);
    void enter(eGAME_STATE state, eGAME_STATE previous);
    void enterTitle();
    void enterPuzzle();
    void awaitCloudCopy(float dt);

    engine::InputNode& root_;
    Screens& screens_;
};

}  // namespace shoalkin
