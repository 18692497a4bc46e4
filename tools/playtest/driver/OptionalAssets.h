// The few assets that the game asks for although, by design, they need not exist. Any other miss fails a run.
#pragma once

#include <string>

namespace playtest {

bool isOptionalAsset(const std::string& name);

}  // namespace playtest
