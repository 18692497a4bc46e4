#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/input/Touch.h"

namespace engine {

class Audio;
class Device;
class DrawList;
class Files;
class HostBridge;
class Node;
class Settings;
class TextRasteriser;
class WallClock;

// What a backend hands to the engine. Each must outlive it; a test may leave out those it does not use.
struct Services {
    Settings* settings = nullptr;
    Files* files = nullptr;
    WallClock* clock = nullptr;
    Audio* audio = nullptr;
    Device* device = nullptr;
    HostBridge* host = nullptr;
    TextRasteriser* text = nullptr;
};

// One run of a game: its scene, its frame loop and the services behind `settings()`, `files()` and
// their kin. One engine exists at a time. Destroying it destroys the scene and every singleton.
class Engine {
public:
    Engine(const Services& services, Size frameSize, std::uint64_t seed);
    ~Engine();

    static Engine& current();

    void runScene(Ref<Node> scene);
    Node* scene() const;

    // Input waits for the next frame. Places are in design units.
    void queueTouch(TouchPhase phase, Vec2 location, int id = 0);
    void queueKey(Key key);

    // One frame, short of drawing: the host's answers, input, actions, updates, other ticks,
    // destruction of what was removed, and the settings commit.
    void step(float seconds);
    // Replaces the contents of `list` with the scene as it stands.
    void draw(DrawList& list);

    // While the animation is stopped, `step` does nothing.
    void stopAnimation();
    void startAnimation();

    std::uint64_t frameCount() const;
    // The sum of the frame times so far.
    double elapsedSeconds() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace engine
