#pragma once

#include <memory>

#include "engine/core/Application.h"

namespace shoalkin {

// The library's entry point: the game, for a backend to launch. One application plays one run.
std::unique_ptr<engine::Application> makeApplication();

}  // namespace shoalkin
