/*
 * Holds the state of the running engine and lets the rest of the game reach it through free
 * functions such as `settings()` and `view()`. The constructor points `running` at its own state
 * and the destructor clears it, so those functions work only between the two. In a frame, `step`
 * moves the game on and `draw` then records the scene into a list.
 */
#include "engine/core/Engine.h"

#include <cassert>

#include "engine/actions/ActionRunner.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/core/View.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/Audio.h"
#include "engine/services/Device.h"
#include "engine/services/Files.h"
#include "engine/services/HostBridge.h"
#include "engine/services/Settings.h"
#include "engine/services/WallClock.h"
#include "engine/text/TextRasteriser.h"

namespace engine {

struct Engine::State {
    Engine& engine;
    Services services;
    View view;
    Random random;
    Random cosmeticRandom;
    ActionRunner actions;
    Scheduler scheduler;
    InputDispatcher input;
    Ref<Node> scene;
    bool animating = true;
    std::uint64_t frameCount = 0;
    double elapsedSeconds = 0.0;
};

namespace {

Engine::State* running = nullptr;

Engine::State& state() {
    assert(running && "no engine is running");
    return *running;
}

// A service may be left out, which shows only when something asks for it. `step` tests the host
// and the settings itself, and so runs without them.
template <class Service>
Service& given(Service* service) {
    assert(service && "the backend did not hand in this service");
    return *service;
}

}  // namespace

Engine::Engine(const Services& services, Size frameSize, std::uint64_t seed)
    : state_(new State{*this, services, View(frameSize), Random(seed), Random(~seed)}) {
    assert(!running && "one engine runs at a time");
    running = state_.get();
}

Engine::~Engine() {
    // `running` stays set until the end of this teardown, because dying nodes and singletons may
    // still call the free functions. Released objects are collected after each singleton, before
    // the next one goes.
    runScene(nullptr);
    state_->scheduler = {};
    // Nodes may use singletons as they die, and singletons hold nodes.
    Object::collectReleased();
    while (singletons::destroyNewest()) Object::collectReleased();
    running = nullptr;
}

Engine& Engine::current() {
    return state().engine;
}

void Engine::runScene(Ref<Node> scene) {
    // The new scene is in place before the old one exits, so `scene()` already returns it during
    // `exitScene`. `old` keeps the leaving scene alive until its actions and ticks are cancelled.
    if (const Ref<Node> old = std::exchange(state_->scene, std::move(scene))) {
        old->exitScene();
        old->cancelActionsAndTicks();
    }
    if (state_->scene) state_->scene->enterScene();
}

Node* Engine::scene() const {
    return state_->scene.get();
}

void Engine::queueTouch(TouchPhase phase, Vec2 location, int id) {
    state_->input.queueTouch(phase, location, id);
}

void Engine::queueKey(Key key) {
    state_->input.queueKey(key);
}

void Engine::step(float seconds) {
    State& now = *state_;
    // Queued input stays queued while stopped, and neither the frame count nor the elapsed time
    // moves.
    if (!now.animating) return;
    ++now.frameCount;
    now.elapsedSeconds += seconds;
    if (now.services.host) now.services.host->deliverAnswers();
    if (now.scene) now.input.dispatch(*now.scene);
    now.actions.step(seconds);
    now.scheduler.step(seconds);
    // Objects released by the input, actions and ticks above are collected only once those have
    // all finished.
    Object::collectReleased();
    if (now.services.settings) now.services.settings->commit();
}

void Engine::draw(DrawList& list) {
    list.begin(state_->view.visibleRect(), state_->view.pixelsPerUnit());
    // White is the neutral tint: a channel of 200 times 255 gives (51000 + 127) / 255, which is
    // 200 again.
    if (state_->scene) state_->scene->visit(list, {}, kWhite);
    list.finish();
}

void Engine::stopAnimation() {
    state_->animating = false;
}
void Engine::startAnimation() {
    state_->animating = true;
}
std::uint64_t Engine::frameCount() const {
    return state_->frameCount;
}
double Engine::elapsedSeconds() const {
    return state_->elapsedSeconds;
}

Settings& settings() {
    return given(state().services.settings);
}
Files& files() {
    return given(state().services.files);
}
WallClock& wallClock() {
    return given(state().services.clock);
}
Audio& audio() {
    return given(state().services.audio);
}
Device& device() {
    return given(state().services.device);
}
HostBridge& hostBridge() {
    return given(state().services.host);
}
TextRasteriser& textRasteriser() {
    return given(state().services.text);
}
View& view() {
    return state().view;
}
Random& rng() {
    return state().random;
}
Random& cosmeticRng() {
    return state().cosmeticRandom;
}
ActionRunner& actionRunner() {
    return state().actions;
}
Scheduler& scheduler() {
    return state().scheduler;
}

}  // namespace engine
