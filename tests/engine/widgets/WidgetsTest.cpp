/*
 * Checks which widget a touch reaches and how lists and pages move and come to rest. Buttons write
 * their letter on a click and a dash when a press is cancelled, so the trace tells who got the
 * touch and how it ended. The list tests drag or tap, let enough frames pass for the movement to
 * end, and compare the offset, which is 0 at the first item and grows towards the last.
 */
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/PageView.h"
#include "tests/support/BareEngine.h"

namespace engine {
namespace {

struct Widgets : BareEngine {
    // 100 units square; a click writes its mark and a cancelled press a dash.
    Ref<Button> button(char mark, Vec2 position = {}) {
        auto made = make<Button>();
        made->setContentSize({100, 100});
        made->setPosition(position);
        made->onTouch([this, mark](Widget&, TouchPhase phase) {
            if (phase == TouchPhase::Ended) trace += mark;
            if (phase == TouchPhase::Cancelled) trace += '-';
        });
        return made;
    }

    // Takes page views too, where each button becomes a page.
    void fill(ListView& list, Size size) {
        list.setContentSize(size);
        for (const char mark : std::string("abcdef")) list.pushItem(button(mark));
    }
};

// u lies under t at the same spot. A result of "t" means that t took the tap, "u" that the tap
// fell through to the button below, and an empty one that t stopped it without having anything to
// call.
TEST_F(Widgets, WhatStopsAHitAndWhatDoesNot) {
    const struct {
        const char* what;
        void (*change)(Widget& parent, Widget& child);
        const char* clicked;
    } cases[] = {
        {"outside its parent", [](Widget&, Widget&) {}, "t"},
        {"opacity 0", [](Widget&, Widget& child) { child.setOpacity(0); }, "t"},
        {"not bright", [](Widget&, Widget& child) { child.setBright(false); }, "t"},
        {"no callback", [](Widget&, Widget& child) { child.onTouch(nullptr); }, ""},
        {"hidden parent", [](Widget& parent, Widget&) { parent.setVisible(false); }, "u"},
        {"disabled parent", [](Widget& parent, Widget&) { parent.setEnabled(false); }, "u"},
        {"clipping parent", [](Widget& parent, Widget&) { parent.setClipsChildren(true); }, "u"},
        {"scale 0", [](Widget&, Widget& child) { child.setScale(0.f); }, "u"},
        {"bright but disabled", [](Widget&, Widget& child) { child.setEnabled(false), child.setBright(true); }, "u"},
    };
    for (const auto& [what, change, clicked] : cases) {
        scene->removeAllChildren();
        scene->addChild(button('u', {300, 300}));
        auto& parent = scene->add<Widget>();
        const auto top = button('t', {300, 300});
        // The parent has no size of its own and sits far from the tap, so t is hit outside its
        // bounds until the parent clips.
        parent.addChild(top);
        change(parent, *top);
        tap({300, 300});
        EXPECT_EQ(takeTrace(), clicked) << what;
    }
}

TEST_F(Widgets, AReleaseElsewhereCancelsAndACallbackMayRemoveItsButton) {
    scene->addChild(button('a', {300, 300}));
    drag({300, 300}, {500, 300});
    EXPECT_EQ(takeTrace(), "-");

    auto& box = scene->add<CheckBox>(SpriteFrame{}, SpriteFrame{});
    box.setContentSize({50, 50});
    box.onTouch([&](Widget& self, TouchPhase phase) {
        if (phase != TouchPhase::Ended) return;
        self.removeFromParent();
        // The box is read after its own removal, so it has to outlive the callback. It is already
        // selected when Ended arrives.
        trace += box.isSelected() ? 'y' : 'n';
    });
    tap({0, 0});
    EXPECT_EQ(trace, "y");
}

TEST_F(Widgets, DraggingAListCancelsTheButtonAndSpringsBackFromItsEnd) {
    auto& list = scene->add<ListView>(Axis::Vertical);
    list.setBounce(true);
    list.setItemMargin(10.f);
    fill(list, {100, 300});
    tap({50, 250});
    // Below the list's lower edge at 0. Items do hang out there, c running from 80 down to -20,
    // but they take no touch outside the list.
    tap({50, -20});
    EXPECT_EQ(takeTrace(), "a");

    drag({50, 20}, {50, 700});
    EXPECT_EQ(takeTrace(), "-");
    EXPECT_GT(list.offset(), list.maxOffset());
    frames(120);
    // Six items of 100 and five margins of 10 make 650, less the visible 300. The last item then
    // fills the lowest 100 units, where the next tap finds f.
    EXPECT_FLOAT_EQ(list.offset(), 350.f);
    tap({50, 50});
    EXPECT_EQ(takeTrace(), "f");
}

TEST_F(Widgets, AListSpringsBackWhenTheItemThatDragsItIsRemoved) {
    auto& list = scene->add<ListView>(Axis::Vertical);
    list.setBounce(true);
    fill(list, {100, 300});
    engine.queueTouch(TouchPhase::Began, {50, 250});
    engine.queueTouch(TouchPhase::Moved, {50, 150});
    frames(30);
    // Still pulled past the start after 30 frames: a list does not spring back while it is held.
    ASSERT_LT(list.offset(), 0.f);
    // This item received the press. Its removal must not leave the list waiting for a release that
    // goes to nobody.
    list.items().front()->removeFromParent();
    engine.queueTouch(TouchPhase::Ended, {50, 150});
    frames(120);
    EXPECT_FLOAT_EQ(list.offset(), 0.f);
}

TEST_F(Widgets, ASnappingListRestsOnAnItemOrAtItsEnd) {
    auto& list = scene->add<ListView>(Axis::Vertical);
    list.setItemMargin(10.f);
    list.setSnapsToItems(true);
    fill(list, {100, 300});
    list.jumpToOffset(130.f);
    tap({50, 50});
    frames(60);
    // Items start every 110 units, so 130 is nearest to the second one.
    EXPECT_FLOAT_EQ(list.offset(), 110.f);

    drag({50, 20}, {50, 700});
    frames(60);
    // The end at 350 is no multiple of 110. It counts as a resting place of its own, or the last
    // item could never be shown whole.
    EXPECT_FLOAT_EQ(list.offset(), list.maxOffset());
}

TEST_F(Widgets, APageViewRestsOnAPage) {
    auto& pages = scene->add<PageView>();
    fill(pages, {100, 100});
    drag({90, 50}, {50, 50});
    frames(60);
    // The drag covers 40 of 100 units. The nearest page would still be the first, yet the view
    // moves on to the next.
    EXPECT_EQ(pages.currentPage(), 1u);
    EXPECT_FLOAT_EQ(pages.offset(), 100.f);
}

}  // namespace
}  // namespace engine
