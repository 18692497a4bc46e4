// Lets the whole game play a stage that is written out in a test or a shot.
#pragma once

#include <string>

namespace playtest {

class Session;

// From now on the session's game finds this stage source under that number.
void substituteStage(Session& game, int number, const std::string& source);

}  // namespace playtest
