#pragma once

#include <functional>

#include "engine/input/InputNode.h"

namespace engine {

// A rectangle that takes touches, anchored at its middle. When it is shown, enabled and hit, it swallows
// the touch, with or without a callback. Opacity does not matter, and children that lie outside it are
// still hit unless it clips them.
class Widget : public InputNode {
public:
    // Ended means a release on the widget; a release elsewhere, or after its list was dragged, is Cancelled.
    using Callback = std::function<void(Widget&, TouchPhase)>;

    Widget();

    void onTouch(Callback callback) { callback_ = std::move(callback); }

    // Tells the callback of a release, as a key that stands for this widget would; enabled or not.
    void click() { tell(TouchPhase::Ended); }

    // A disabled widget also disables those inside it. Enabling sets bright; bright alone does not enable.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = bright_ = enabled; }
    bool isBright() const { return bright_; }
    void setBright(bool bright) { bright_ = bright; }
    // Whether a finger is down on it.
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

    // The latest state of the touch that it holds or last held.
    const Touch& touch() const { return touch_; }
    // Whether a touch at this world point would reach it, were nothing above it.
    bool isHitBy(Vec2 world) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    // Shown every touch of this widget and of those inside it. True takes the touch over as a drag.
    virtual bool followTouch(TouchPhase, const Touch&) { return false; }
    virtual void onClicked() {}
    void onExit() override;
    void drawWithChildren(DrawList& list, const Affine& toWorld, Color tint) override;

private:
    void track(TouchPhase phase, const Touch& touch);
    void release(bool clicked);
    void tell(TouchPhase phase);

    Callback callback_;
    Touch touch_;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool clipsChildren_ = false;
    bool held_ = false;
    bool dragged_ = false;
};

}  // namespace engine
