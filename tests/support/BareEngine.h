/*
 * Drives an engine by hand in fixed frames, so that a test decides exactly how much time passes
 * and when input arrives.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/core/Engine.h"
#include "engine/scene/Layer.h"

namespace engine {

// An engine with an empty 1280 × 720 scene and no services, and a trace for callbacks to write in.
class BareEngine : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    BareEngine() { engine.runScene(scene); }

    void frames(int count) {
        while (count-- > 0) engine.step(kFrame);
    }
    // The touch is only queued; the frame that follows delivers it, so each phase takes one frame.
    void touch(TouchPhase phase, Vec2 location) {
        engine.queueTouch(phase, location);
        frames(1);
    }
    void tap(Vec2 location) {
        touch(TouchPhase::Began, location);
        touch(TouchPhase::Ended, location);
    }
    // Takes 12 frames: began, ten moves, ended. From x = 0 to x = 100 the moves are at 10, 20 and
    // so on up to 100.
    void drag(Vec2 from, Vec2 to) {
        constexpr int kSteps = 10;
        touch(TouchPhase::Began, from);
        for (int step = 1; step <= kSteps; ++step)
            touch(TouchPhase::Moved, lerp(from, to, static_cast<float>(step) / kSteps));
        touch(TouchPhase::Ended, to);
    }
    Action note(char mark) {
        return call([this, mark] { trace += mark; });
    }
    // Empties the trace, so the next call returns only newer marks.
    std::string takeTrace() { return std::exchange(trace, {}); }

    std::string trace;
    Engine engine{{}, {1280.f, 720.f}, 1};
    Ref<Scene> scene = make<Scene>();
};

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace engine
