// One player at one headless device: launches the real game, touches it through the real input path, quits it and
// comes back. Tests, scenarios and bots all play through this. What cannot be done throws a Failure.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/input/Touch.h"
#include "tools/playtest/driver/Failure.h"
#include "tools/playtest/driver/NodeQuery.h"

namespace engine {
class Application;
}

namespace shoalkin {
class StandInHost;
}

namespace playtest {

class Session : public engine::HeadlessBackend {
public:
    static constexpr double kDragSeconds = 0.2;

    // Uses the baked assets of the running program's build, or those in a folder.
    Session();
    explicit Session(std::string assetFolder);
    ~Session() override;

    // Starts the whole game. No frame has run when this returns.
    void launch();
    // Starts the engine and its services with an empty 1280 × 720 scene, to try a part of the game on its own.
    void startEmpty();
    // Ends the run as closing the window does: everything written to the store is kept.
    void quit();
    // Ends the run as a crash does: only what was committed is kept.
    void kill();
    void restart();
    void enterBackground();
    void enterForeground();

    // Whether the whole game is running, and not just the engine.
    bool isLaunched() const { return application_ != nullptr; }
    // On the aquarium or the board, whatever popup may be open over it.
    bool isOnAScreen() const;
    engine::Node& scene() const;
    // The host that answers the game, to script. It and its saved game last from one run to the next. An empty
    // start has no host until this is called.
    shoalkin::StandInHost& standIn();

    void wait(double seconds);
    // Runs frames until the condition holds; false if it still does not after `seconds`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = 10);

    // Each touch event takes one frame. Places are in design units.
    void touch(engine::TouchPhase phase, engine::Vec2 place);
    void tap(engine::Vec2 place);
    // Taps the middle of a node, whatever may lie over it.
    void tap(const engine::Node& node) { tap(centreOf(node)); }
    void tapText(std::string_view text) { tap(find(NodeQuery::text(text))); }
    void tapNamed(std::string_view name) { tap(find(NodeQuery::name(name))); }
    void tapPicture(std::string_view picture) { tap(find(NodeQuery::picture(picture))); }
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = kDragSeconds);
    void pressBack();

    // The topmost match on the screen, or the one `skipped` places below it.
    engine::Node& find(const NodeQuery& query, int skipped = 0) const;
    bool showsText(std::string_view text) const { return !NodeQuery::text(text).matches(scene()).empty(); }
    bool showsNamed(std::string_view name) const { return !NodeQuery::name(name).matches(scene()).empty(); }
    bool showsPicture(std::string_view picture) const { return !NodeQuery::picture(picture).matches(scene()).empty(); }

    // Saves the frame as a PNG file, making its folder if need be.
    void screenshot(const std::string& path);
    // The shown nodes, one to a line.
    std::string tree() const;
    // What the game asked for and did not find, short of the assets that are optional by design.
    std::vector<std::string> missingAssets();

private:
    void endRun();
    engine::Application& application() const;

    std::unique_ptr<engine::Application> application_;
};

}  // namespace playtest
