#pragma once

#include <optional>

#include "engine/widgets/Widget.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

struct ScrollBarStyle {
    bool shown = true;
    // Fades away while the view is at rest.
    bool autoHide = true;
    Color color{52, 65, 87, 102};
    float thickness = 7.f;
    // The gap to the view's edges.
    float margin = 7.f;
};

// A clipped window onto larger content, which the finger drags and flings along one axis. It is anchored
// at its bottom-left corner. Offsets count from the content's left or top edge.
class ScrollView : public Widget {
public:
    explicit ScrollView(Axis axis);

    Axis axis() const { return axis_; }
    // The parent of whatever scrolls. It is never smaller than the view.
    Node& content() const { return *content_; }
    void setContentLength(float length);
    void setContentSize(Size size) override;

    // Whether the content can be pulled past its ends and springs back.
    void setBounce(bool bounce) { bounces_ = bounce; }
    void setScrollBar(const ScrollBarStyle& style) { bar_ = style; }

    float offset() const { return offset_; }
    float maxOffset() const;
    void jumpToOffset(float offset);
    void scrollToOffset(float offset, float seconds);

    void update(float seconds) override;

protected:
    // The finger has let go; `velocity` is in offset units a second.
    virtual void onFling(float velocity) { velocity_ = velocity; }
    float lengthOf(Size size) const { return axis_ == Axis::Horizontal ? size.width : size.height; }
    float viewLength() const { return lengthOf(contentSize()); }

    bool followTouch(TouchPhase phase, const Touch& touch) override;
    void onEnter() override;
    void drawWithChildren(DrawList& list, const Affine& toWorld, Color tint) override;

private:
    struct Grip {
        bool dragging = false;
        float offsetLastFrame = 0.f;
        float velocity = 0.f;
    };

    void setOffset(float offset);
    float overshoot() const;
    float offsetChange(Vec2 fromWorld, Vec2 toWorld) const;
    void drag(const Touch& touch);
    void coast(float seconds);
    void drawBar(DrawList& list, const Affine& toWorld, Color tint) const;

    Axis axis_;
    Ref<Node> content_ = make<Node>();
    float contentLength_ = 0.f;
    float offset_ = 0.f;
    float velocity_ = 0.f;
    float secondsAtRest_;
    std::optional<Grip> grip_;
    bool bounces_ = false;
    ScrollBarStyle bar_;
};

}  // namespace engine
