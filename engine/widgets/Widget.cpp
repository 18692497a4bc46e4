/*
 * Follows one touch at a time and reports it to a callback. Each phase first goes through track to
 * the widget and its ancestors, and any of them may claim the touch as a drag. That has to happen
 * before the highlight or the click is decided, since both depend on dragged_. Normal and
 * cancelled ends both finish in release.
 */
#include "engine/widgets/Widget.h"

#include "engine/render/DrawList.h"

namespace engine {

Widget::Widget() {
    setAnchor(anchor::kMiddle);
    setTouchEnabled(true);
    setSwallowTouches(true);
}

bool Widget::isHitBy(Vec2 world) const {
    if (!isTouchEnabled() || !isShown() || !containsWorldPoint(world)) return false;
    // The walk starts at this widget, so its own enabled flag counts as well. A clipping ancestor
    // rejects a point outside its rectangle, where this widget cannot be seen.
    for (const Node* node = this; node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && (!widget->enabled_ || (widget->clipsChildren_ && !widget->containsWorldPoint(world))))
            return false;
    }
    return true;
}

bool Widget::onTouchBegan(const Touch& touch) {
    // A second finger is refused while the first is held.
    if (held_ || !isHitBy(touch.location)) return false;
    held_ = true;
    dragged_ = false;
    track(TouchPhase::Began, touch);
    setHighlighted(true);
    tell(TouchPhase::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    track(TouchPhase::Moved, touch);
    // The highlight returns when the finger comes back, but not after a drag: dragged_ stays set
    // until the next touch begins.
    setHighlighted(!dragged_ && containsWorldPoint(touch.location));
    tell(TouchPhase::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    track(TouchPhase::Ended, touch);
    // highlighted_ must be read before release clears it.
    release(highlighted_ && enabled_ && !dragged_);
}

void Widget::onTouchCancelled(const Touch& touch) {
    track(TouchPhase::Cancelled, touch);
    release(false);
}

void Widget::onExit() {
    // The rest of the touch will not reach this widget, so a list that it was dragging must let go now.
    if (held_) track(TouchPhase::Cancelled, touch_);
    // The callback is not told when the widget leaves in mid-touch.
    held_ = false;
    setHighlighted(false);
}

void Widget::drawWithChildren(DrawList& list, const Affine& toWorld, Color tint) {
    if (clipsChildren_) list.pushScissor(toWorld.bounds({{}, contentSize()}));
    Node::drawWithChildren(list, toWorld, tint);
    if (clipsChildren_) list.popClip();
}

void Widget::track(TouchPhase phase, const Touch& touch) {
    // Kept so that onExit can replay the last touch as a cancel.
    touch_ = touch;
    for (Node* node = this; node; node = node->parent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        // The loop goes on after a claim, because each ancestor that began a grip must also see
        // the touch end.
        if (widget && widget->followTouch(phase, touch)) dragged_ = true;
    }
}

void Widget::release(bool clicked) {
    // State is cleared before any callback, so one that removes this widget finds no touch left to
    // cancel. onClicked comes before tell, so a subclass has changed its state by the time the
    // callback looks.
    held_ = false;
    setHighlighted(false);
    if (clicked) onClicked();
    tell(clicked ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Widget::tell(TouchPhase phase) {
    // A copy, since the callback may replace itself.
    if (const Callback callback = callback_) callback(*this, phase);
}

}  // namespace engine
