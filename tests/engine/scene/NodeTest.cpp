/*
 * Checks when a node's work runs and stops, and where nodes and windows place things. The first
 * three tests collect a letter per event in the fixture's `trace` and compare the whole string, so
 * a missing, repeated or misplaced event fails the test. The rest compare coordinates worked out
 * by hand, and show that singletons last as long as their engine.
 */
#include "engine/core/Singleton.h"
#include "tests/support/BareEngine.h"

namespace engine {
namespace {

// Writes its updates, its exit and its destruction into a trace.
struct Witness : InputNode {
    explicit Witness(std::string& trace) : trace(trace) {}
    ~Witness() override { trace += '~'; }
    void update(float) override { trace += 'u'; }
    void onExit() override { trace += 'e'; }
    void onKeyReleased(Key) override { trace += 'k'; }

    std::string& trace;
};

using Nodes = BareEngine;

TEST_F(Nodes, AFrameRunsInputActionsUpdatesTicksAndThenDestruction) {
    auto& node = scene->add<Witness>(trace);
    node.setKeypadEnabled(true);
    node.schedule("first", [&](float) { trace += '1'; });
    scene->schedule("second", [&](float) {
        // Leaving the scene writes e at once, but destruction waits until the ticks are over, so 2
        // still comes before ~.
        node.removeFromParent();
        trace += '2';
    });
    node.scheduleUpdate();
    node.run(note('a'));
    engine.queueKey(Key::Back);
    frames(1);
    EXPECT_EQ(trace, "kau1e2~");
}

TEST_F(Nodes, RemovalCancelsTheSubtreeAtOnceAndAHeldNodeCanReturn) {
    const Ref<Node> held = scene->add<Node>();
    auto& child = held->add<Witness>(trace);
    child.scheduleUpdate();
    child.run(note('a'));
    held->removeFromParent();
    held->removeFromParent();
    EXPECT_EQ(takeTrace(), "e");
    frames(1);
    scene->addChild(held);
    child.run(note('b'));
    frames(1);
    // Neither u nor a returns with the node: work cancelled by a removal has to be started again.
    // The single e above shows that a second removal does nothing.
    EXPECT_EQ(takeTrace(), "b");
}

TEST_F(Nodes, WeakHandlesAndGuardedCallsLetGoOfRemovedNodes) {
    const Weak<Node> weak = scene->add<Node>();
    // The scene runs both actions, so removing the node does not cancel them; the guard has to.
    // The first is due before the removal, the second after it.
    scene->run(after(0.1f, whileAlive(*weak, [&] { trace += 'a'; })));
    scene->run(after(0.2f, whileAlive(*weak, [&] { trace += 'b'; })));
    engine.step(0.15f);
    weak->removeFromParent();
    EXPECT_FALSE(weak);
    engine.step(0.15f);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(trace, "a");
}

TEST_F(Nodes, ChildrenArePlacedFromTheParentsCornerAndTurnClockwise) {
    Node& parent = scene->add<Node>();
    parent.setContentSize({100.f, 40.f});
    parent.setAnchor(anchor::kMiddle);
    parent.setPosition(500.f, 300.f);
    parent.setScale(2.f);
    Node& child = parent.add<Node>();
    child.setPosition(100.f, 20.f);
    // The child is 50 right of the parent's middle, which scale 2 makes 100: 500 + 100 = 600. A
    // clockwise quarter turn then points that 100 downwards, to y = 200.
    EXPECT_EQ(child.worldPosition(), (Vec2{600.f, 300.f}));
    parent.setRotation(90.f);
    EXPECT_NEAR(child.worldPosition().distanceTo({500.f, 200.f}), 0.f, 1e-3f);
    EXPECT_NEAR(parent.toLocal({500.f, 200.f}).distanceTo(child.position()), 0.f, 1e-3f);
}

// The larger of the two window-to-design ratios wins. For 1024 x 768 that is 768 / 720, so 960 of
// the 1280 units fit across and 160 are cut off at each side.
TEST(View, TheVisibleAreaIsTheDesignRectangleCroppedByTheWindow) {
    const struct {
        Size window;
        Rect visible;
    } cases[] = {{{1920, 1080}, {{0, 0}, {1280, 720}}},
                 {{1024, 768}, {{160, 0}, {960, 720}}},
                 {{2560, 1080}, {{0, 90}, {1280, 540}}}};
    for (const auto& [window, visible] : cases) {
        View view(window);
        view.setDesignSize({1280, 720});
        EXPECT_EQ(view.visibleRect(), visible);
        // Window y runs down and design y runs up, so the window's top right corner is the visible
        // area's maximum.
        EXPECT_NEAR(view.toDesign({window.width, 0}).distanceTo({visible.maxX(), visible.maxY()}), 0.f, 1e-3f);
    }
}

TEST(Singletons, EachEngineHasItsOwn) {
    struct Counter {
        int value = 0;
    };
    for (int game = 0; game < 2; ++game) {
        const Engine engine({}, {1, 1}, 1);
        EXPECT_EQ(++singleton<Counter>().value, 1);
        EXPECT_EQ(++singleton<Counter>().value, 2);
    }
}

}  // namespace
}  // namespace engine
