#pragma once

// Lets game code name the engine's types and functions without their namespace.
namespace engine {}

namespace shoalkin {
using namespace engine;
}
