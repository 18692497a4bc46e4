// Does as the seagull says: waits for it, and taps what its arrow points at.
#pragma once

#include "game/ui/ports/GuidePort.h"
#include "game/ui/ports/TutorialPort.h"

namespace playtest {

class Session;

// Waits for an arrow to show, and taps the node that it hangs on.
void followArrow(Session& game);

// Plays the first-run tutorial, from wherever it stands, until that step has just been entered.
void playTutorialUntil(Session& game, shoalkin::eTUTORIAL_NUM step);

// Until that guide runs and its entrance is over.
void waitForGuide(Session& game, shoalkin::eGUIDE_KIND kind);

}  // namespace playtest
