/*
 * Turns touches into one offset along the axis and moves a content node to match. A touch makes a
 * grip; while it lasts, update measures its speed, and at its end onFling gets that speed, which
 * by default coast then wears down. An eased glide is the other way to move, and a new touch or
 * jump stops it. All of these set the offset through setOffset, which keeps the bounds and places
 * the content.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/DrawList.h"
#include "engine/widgets/Pill.h"

namespace engine {
namespace {

// A finger that strays less than this is still tapping.
constexpr float kDragSlop = 10.f;
// The share of the finger's travel that counts past an end: 10 units of pull move the content by
// 4.
constexpr float kOvershootDrag = 0.4f;
constexpr float kMaxSpeed = 4000.f;
constexpr float kRestSpeed = 8.f;
// Rates of exponential decay, per second.
constexpr float kFriction = 3.f;
constexpr float kOvershootFriction = 28.f;
constexpr float kSpring = 12.f;
constexpr float kVelocitySmoothing = 25.f;
constexpr float kBarFadeSeconds = 0.5f;
// Marks the glide, so it can be stopped without touching other actions on this node.
constexpr int kGlideTag = -0x5C01;

}  // namespace

// The rest time starts at the full fade, so an auto-hiding bar stays unseen until the offset first
// changes.
ScrollView::ScrollView(Axis axis) : axis_(axis), secondsAtRest_(kBarFadeSeconds) {
    setAnchor(anchor::kBottomLeft);
    setClipsChildren(true);
    addChild(content_);
}

void ScrollView::setContentLength(float length) {
    contentLength_ = length;
    const float span = std::max(length, viewLength());
    content_->setContentSize(axis_ == Axis::Horizontal ? Size{span, height()} : Size{width(), span});
    // Set again although unchanged, because its limit and the content's vertical position depend
    // on the new length.
    setOffset(offset_);
}

void ScrollView::setContentSize(Size size) {
    Widget::setContentSize(size);
    setContentLength(contentLength_);
}

float ScrollView::maxOffset() const {
    return std::max(contentLength_ - viewLength(), 0.f);
}

void ScrollView::jumpToOffset(float offset) {
    stopActions(kGlideTag);
    velocity_ = 0.f;
    setOffset(std::clamp(offset, 0.f, maxOffset()));
}

void ScrollView::scrollToOffset(float offset, float seconds) {
    stopActions(kGlideTag);
    velocity_ = 0.f;
    const auto glide = [this, from = offset_, to = std::clamp(offset, 0.f, maxOffset())](Node&, float progress) {
        setOffset(std::lerp(from, to, progress));
    };
    run(eased(ease::kCubicOut, tween(seconds, glide)), kGlideTag);
}

void ScrollView::update(float seconds) {
    secondsAtRest_ += seconds;
    if (!grip_) return coast(seconds);
    // A frame of no length would divide by zero below.
    if (seconds <= 0.f) return;
    const float speed = (offset_ - std::exchange(grip_->offsetLastFrame, offset_)) / seconds;
    // Blends by elapsed time, so the smoothing does not depend on the frame rate. At 1/60 second
    // about 66% of the old velocity stays. A finger that rests before it lifts lets the value die
    // away, and there is no fling.
    grip_->velocity = std::lerp(speed, grip_->velocity, std::exp(-kVelocitySmoothing * seconds));
}

bool ScrollView::followTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began && isTouchEnabled()) {
        stopActions(kGlideTag);
        velocity_ = 0.f;
        grip_ = Grip{.offsetLastFrame = offset_};
    }
    if (!grip_) return false;
    if (phase == TouchPhase::Moved) drag(touch);
    // A copy, since the grip is cleared before onFling runs but its dragging flag is still the
    // result. onFling follows a mere tap too, which lets a snapping list settle again after the
    // touch stopped its glide.
    const Grip grip = *grip_;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        grip_.reset();
        onFling(std::clamp(grip.velocity, -kMaxSpeed, kMaxSpeed));
    }
    return grip.dragging;
}

void ScrollView::onEnter() {
    grip_.reset();
    scheduleUpdate();
}

void ScrollView::drawWithChildren(DrawList& list, const Affine& toWorld, Color tint) {
    Widget::drawWithChildren(list, toWorld, tint);
    if (bar_.shown && maxOffset() > 0.f) drawBar(list, toWorld, tint);
}

void ScrollView::setOffset(float offset) {
    if (!bounces_) offset = std::clamp(offset, 0.f, maxOffset());
    if (offset != offset_) secondsAtRest_ = 0.f;
    offset_ = offset;
    // Y is up, so a vertical view starts with its content pushed down. Content of 500 in a view of
    // 200 lies at y = -300 for offset 0, with the tops level, and at 0 for offset 300.
    content_->setPosition(axis_ == Axis::Horizontal ? Vec2{-offset, 0.f} : Vec2{0.f, offset - maxOffset()});
}

float ScrollView::overshoot() const {
    // Negative before the start, positive past the end and zero between.
    return offset_ - std::clamp(offset_, 0.f, maxOffset());
}

float ScrollView::offsetChange(Vec2 fromWorld, Vec2 toWorld) const {
    // Compared in local space, so a scaled view still moves with the finger. Moving left or up
    // raises the offset.
    const Vec2 travel = toLocal(toWorld) - toLocal(fromWorld);
    return axis_ == Axis::Horizontal ? -travel.x : travel.y;
}

void ScrollView::drag(const Touch& touch) {
    // Until the slop is passed, travel counts from where the touch began, so nothing is lost: two
    // moves of 6 give nothing, then 12 at once.
    const float change = offsetChange(grip_->dragging ? touch.previousLocation : touch.startLocation, touch.location);
    if (!grip_->dragging && std::abs(change) < kDragSlop) return;
    grip_->dragging = true;
    setOffset(offset_ + (overshoot() != 0.f ? change * kOvershootDrag : change));
}

void ScrollView::coast(float seconds) {
    const float beyond = overshoot();
    if (velocity_ == 0.f && beyond == 0.f) return;
    // The spring alone would only come ever nearer to the end, so the last half unit is given back
    // whole. At 1/60 second it otherwise returns about 18% of the excess.
    const float springBack = std::abs(beyond) < 0.5f ? beyond : beyond * (1.f - std::exp(-kSpring * seconds));
    setOffset(offset_ + velocity_ * seconds - springBack);
    // Past an end the speed dies far faster, which leaves the spring to bring the content back.
    velocity_ *= std::exp(-(beyond != 0.f ? kOvershootFriction : kFriction) * seconds);
    if (std::abs(velocity_) < kRestSpeed) velocity_ = 0.f;
}

void ScrollView::drawBar(DrawList& list, const Affine& toWorld, Color tint) const {
    const float presence = bar_.autoHide ? 1.f - secondsAtRest_ / kBarFadeSeconds : 1.f;
    if (presence <= 0.f) return;
    const float track = viewLength() - 2.f * (bar_.margin + bar_.thickness);
    // The bar is to the track as the view is to the content: a quarter for 200 of 800. Pulling 50
    // past an end adds 200 to the divisor, and the bar shrinks to a fifth.
    const float length = track * viewLength() / (contentLength_ + std::abs(overshoot()) * 4.f);
    // drawWithChildren calls this only when maxOffset() is above zero, so the division holds. The
    // clamp keeps the bar on its track during an overshoot.
    const float start = bar_.margin + bar_.thickness + (track - length) * std::clamp(offset_ / maxOffset(), 0.f, 1.f);
    const auto point = [&](float along) {
        return axis_ == Axis::Horizontal ? Vec2{along, bar_.margin} : Vec2{width() - bar_.margin, height() - along};
    };
    // Only the tint's opacity is used, not its colour.
    const Color color = bar_.color * rgb(255, 255, 255, static_cast<int>(static_cast<float>(tint.a) * presence));
    list.setGlobalZ(globalZ());
    drawPill(list, toWorld, point(start), point(start + length), bar_.thickness / 2.f, color);
}

}  // namespace engine
