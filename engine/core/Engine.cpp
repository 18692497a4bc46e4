#include "engine/core/Engine.h"

#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/core/View.h"

namespace engine {

struct Engine::State {
    Services services;
    View view;
    Random random;
    Random cosmeticRandom;
};

namespace {
Engine::State* state = nullptr;
}

Engine::Engine(const Services& services, Size frameSize, std::uint64_t seed)
    : state_(new State{services, View(frameSize), Random(seed), Random(~seed)}) {
    state = state_.get();
}

Engine::~Engine() {
    singletons::destroyAll();
}

Settings& settings() {
    return *state->services.settings;
}
Files& files() {
    return *state->services.files;
}
WallClock& wallClock() {
    return *state->services.clock;
}
Audio& audio() {
    return *state->services.audio;
}
Device& device() {
    return *state->services.device;
}
HostBridge& hostBridge() {
    return *state->services.host;
}
View& view() {
    return state->view;
}
Random& rng() {
    return state->random;
}
Random& cosmeticRng() {
    return state->cosmeticRandom;
}

}  // namespace engine
