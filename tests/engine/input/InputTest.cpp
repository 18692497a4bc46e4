/*
 * Checks the order in which touches and keys reach the layers of a scene. Each listener adds its
 * mark to one shared trace when it is called, so the trace spells out the order and shows who was
 * left out.
 */
#include "tests/support/BareEngine.h"

namespace engine {
namespace {

struct Listener : Layer {
    Listener(std::string& trace, char mark) : trace(trace), mark(mark) {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
    bool onTouchBegan(const Touch&) override {
        trace += mark;
        return true;
    }
    void onTouchEnded(const Touch& touch) override { ended = touch; }
    void onKeyReleased(Key) override {
        trace += mark;
        if (onKey) onKey();
    }

    std::string& trace;
    char mark;
    Touch ended;
    std::function<void()> onKey;
};

using Input = BareEngine;

TEST_F(Input, TouchesGoToTheTopmostFirstUntilOneSwallows) {
    auto& parent = scene->add<Listener>(trace, 'p');
    auto& behind = parent.add<Listener>(trace, 'b');
    behind.setLocalZ(-1);
    auto& front = parent.add<Listener>(trace, 'f');
    tap({1, 1});
    // Local z -1 puts 'b' behind its own parent, hence front, parent, behind.
    EXPECT_EQ(takeTrace(), "fpb");

    behind.setGlobalZ(1.f);
    front.setSwallowTouches(true);
    drag({10, 20}, {110, 20});
    // The global z lifts 'b' above the rest, and 'f' then swallows the touch before it reaches
    // 'p'.
    EXPECT_EQ(takeTrace(), "bf");
    EXPECT_EQ(front.ended.startLocation, (Vec2{10, 20}));
    EXPECT_EQ(front.ended.location, (Vec2{110, 20}));
}

TEST_F(Input, KeyListenersMayBeSwitchedDuringDispatch) {
    auto& below = scene->add<Listener>(trace, 'b');
    auto& top = scene->add<Listener>(trace, 't');
    // Runs in the middle of the dispatch: 'b' is switched off before its turn, and 'top', though
    // registered anew, must not hear the same key twice.
    top.onKey = [&] {
        top.setKeypadEnabled(false);
        top.setKeypadEnabled(true);
        below.setKeypadEnabled(false);
    };
    engine.queueKey(Key::Back);
    frames(1);
    EXPECT_EQ(trace, "t");
}

}  // namespace
}  // namespace engine
