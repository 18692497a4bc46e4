/*
 * Runs the game on a headless engine by starting it, queueing input and running frames. Two things
 * make up the state of a run: whether the engine is running and whether application_ is set. A
 * launch brings about both, an empty start only the first, and endRun() undoes both. The store and
 * the host outlive a run, which is how a restarted game finds its earlier progress. Input is
 * queued first and then given a frame to take effect.
 */
#include "tools/playtest/driver/Session.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "desktop/host/StandInHost.h"
#include "engine/assets/Png.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/scene/Layer.h"
#include "game/core/app/Application.h"
#include "game/core/services/RunState.h"
#include "tools/playtest/driver/OptionalAssets.h"
#include "tools/playtest/driver/TreeDump.h"

namespace playtest {

using namespace engine;

namespace {

constexpr Size kDesignSize{1280.f, 720.f};

int framesIn(double seconds) {
    // Rounds to the nearest frame instead of cutting off, so a product just short of a whole
    // number does not lose a frame. A very short time can give 0.
    return static_cast<int>(std::lround(seconds * HeadlessBackend::kFramesPerSecond));
}

}  // namespace

Session::Session() : Session(AssetFolder::locate("shoalkin")) {}

Session::Session(std::string assetFolder) : HeadlessBackend(std::move(assetFolder)) {
    machine().version = SHOALKIN_VERSION;
}

Session::~Session() {
    // Members are destroyed after this body, so the engine stops while application_ still exists,
    // in the same order as in endRun().
    stopEngine();
}

void Session::launch() {
    if (isRunning()) throw Failure("the game is already running");
    if (!host().target) standIn();
    startEngine();
    application_ = shoalkin::makeApplication();
    if (!application_->applicationDidFinishLaunching()) throw Failure("the game would not start");
}

void Session::startEmpty() {
    if (isRunning()) throw Failure("the game is already running");
    startEngine();
    view().setDesignSize(kDesignSize);
    Engine::current().runScene(make<Scene>());
}

void Session::quit() {
    // The run ends first, so that anything written while it shuts down is still flushed and
    // committed.
    endRun();
    store().flush();
    store().commit();
}

void Session::kill() {
    // Copied before the run ends, so that nothing written during the shutdown can get into what
    // survives.
    SettingValues survivors = store().committed();
    endRun();
    store().load(std::move(survivors));
}

void Session::restart() {
    // Has to be read before quit(), which resets application_.
    const bool wholeGame = application_ != nullptr;
    quit();
    wholeGame ? launch() : startEmpty();
}

void Session::endRun() {
    stopEngine();
    application_.reset();
    // The cast gives null when there is no host or one of another type, and then there are no
    // answers to drop.
    if (auto* answering = dynamic_cast<MethodTableHost*>(host().target.get())) answering->dropAnswers();
}

void Session::enterBackground() {
    application().applicationDidEnterBackground();
    store().flush();
    store().commit();
}

void Session::enterForeground() {
    application().applicationWillEnterForeground();
}

Application& Session::application() const {
    if (!application_) throw Failure("the game has not been launched");
    return *application_;
}

Node& Session::scene() const {
    if (!isRunning() || !Engine::current().scene()) throw Failure("the game has not been launched");
    return *Engine::current().scene();
}

bool Session::isOnAScreen() const {
    const shoalkin::eGAME_STATE state = shoalkin::runState().geteGameState();
    return isLaunched() && (state == shoalkin::eGAME_STATE_AQUARIUM || state == shoalkin::eGAME_STATE_PUZZLE);
}

shoalkin::StandInHost& Session::standIn() {
    if (!host().target) host().target = std::make_unique<shoalkin::StandInHost>();
    // Casting to a reference throws std::bad_cast if a host of another type was set.
    return dynamic_cast<shoalkin::StandInHost&>(*host().target);
}

void Session::wait(double seconds) {
    frames(framesIn(seconds));
}

bool Session::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last. With 2 frames
    // allowed there are three tests and two frames, and with 0 seconds there is still one test.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        frames(1);
    }
    return true;
}

void Session::touch(TouchPhase phase, Vec2 place) {
    running().queueTouch(phase, place);
    frames(1);
}

void Session::tap(Vec2 place) {
    touch(TouchPhase::Began, place);
    touch(TouchPhase::Ended, place);
}

void Session::drag(Vec2 from, Vec2 to, double seconds) {
    // At least one move, so that the division below has no zero divisor and the finger reaches the
    // end before it lifts.
    const int moves = std::max(framesIn(seconds), 1);
    touch(TouchPhase::Began, from);
    for (int move = 1; move <= moves; ++move) {
        // Counting from 1 makes the last fraction exactly 1: four moves lie at 0.25, 0.5, 0.75 and
        // 1. The whole drag takes two frames more, for the press and the release.
        touch(TouchPhase::Moved, lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    }
    touch(TouchPhase::Ended, to);
}

void Session::pressBack() {
    running().queueKey(Key::Back);
    frames(1);
}

Node& Session::find(const NodeQuery& query, int skipped) const {
    const std::vector<Node*> found = query.matches(scene());
    // The signed size lets a negative index be compared without wrapping round.
    if (skipped < 0 || skipped >= std::ssize(found)) {
        throw Failure("the screen shows " + std::to_string(found.size()) + " of " + query.describe());
    }
    return *found[static_cast<std::size_t>(skipped)];
}

void Session::screenshot(const std::string& path) {
    // Made absolute first, because a bare file name has an empty parent path.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    if (!png::save(capture(), path)) throw Failure("cannot write " + path);
}

std::string Session::tree() const {
    return dumpTree(scene(), {});
}

std::vector<std::string> Session::missingAssets() {
    std::vector<std::string> missing(assets().missing().begin(), assets().missing().end());
    // Works on a copy, so the engine's own record keeps the optional assets too.
    std::erase_if(missing, isOptionalAsset);
    return missing;
}

}  // namespace playtest
