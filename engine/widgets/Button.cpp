/*
 * Shows one of three state pictures and an optional title by pushing size, position, z and zoom
 * into them at each draw. A change of highlight starts a scheduled tick that moves zoom_ towards
 * its target, and draw scales both parts by that value about the button's middle.
 */
#include "engine/widgets/Button.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kPressedZoom = 1.1f;
constexpr float kZoomPerSecond = 2.f;
constexpr std::string_view kZoomTick = "press zoom";
constexpr Color kDimmed{170, 170, 170};

}  // namespace

Button::Button(SpriteFrame normal, SpriteFrame pressed, SpriteFrame disabled)
    : images_{make<Sprite>(std::move(normal)), make<Sprite>(std::move(pressed)), make<Sprite>(std::move(disabled))} {
    Widget::setContentSize(normalImage().contentSize());
}

void Button::setNineSlice(const Rect& centre) {
    nineSlice_ = true;
    // Only the frame and the colour are carried over. A reference taken earlier from normalImage()
    // and its like no longer names the button's picture after this.
    for (Ref<Sprite>& image : images_) {
        const Color color = image->color();
        image = make<NineSlice>(image->frame(), centre);
        image->setColor(color);
    }
}

Label& Button::setTitle(std::string_view text, const TextStyle& style) {
    title_ = make<Label>(text, style);
    title_->setPosition(contentSize().centre());
    return *title_;
}

void Button::setContentSize(Size size) {
    // The title moves by half the growth, which keeps any offset the caller gave it. From 100 by
    // 40 to 140 by 60 it moves by (20, 10). This must come before the base call, while
    // contentSize() is still the old one.
    if (title_) title_->setPosition(title_->position() + (size - contentSize()).centre());
    Widget::setContentSize(size);
}

void Button::setHighlighted(bool highlighted) {
    // Compared before the base call stores the new value, or no change would ever be seen.
    if (zoomsOnPress_ && highlighted != isHighlighted())
        schedule(kZoomTick, [this](float seconds) { stepZoom(seconds); });
    Widget::setHighlighted(highlighted);
}

void Button::onExit() {
    Widget::onExit();
    // The base call drops the highlight and so may start the shrinking tick. With the zoom back at
    // 1, its first step ends it.
    zoom_ = 1.f;
}

void Button::stepZoom(float seconds) {
    const float change = kZoomPerSecond * seconds;
    // The clamp returns the limit itself, so the exact comparison below is sure to stop the tick.
    // The whole way from 1 to 1.1 takes 0.05 seconds.
    zoom_ = std::clamp(isHighlighted() ? zoom_ + change : zoom_ - change, 1.f, kPressedZoom);
    if (zoom_ == (isHighlighted() ? kPressedZoom : 1.f)) unschedule(kZoomTick);
}

void Button::draw(DrawList& list, const Affine& toWorld, Color tint) {
    const State state = !isBright() ? kDisabled : isHighlighted() ? kPressed : kNormal;
    const bool hasOwnPicture = static_cast<bool>(images_[state]->frame());
    Sprite& image = hasOwnPicture ? *images_[state] : normalImage();
    image.setContentSize(contentSize());
    image.setPosition(contentSize().centre());
    drawPart(image, list, toWorld, state == kDisabled && !hasOwnPicture ? tint * kDimmed : tint);
    if (title_) drawPart(*title_, list, toWorld, tint);
}

void Button::drawPart(Node& part, DrawList& list, const Affine& toWorld, Color tint) const {
    // Scaling about the corner would shift the picture, so the shift is taken back. At width 100
    // and zoom 1.1 the offset is -5, and the middle stays at 50 * 1.1 - 5 = 50.
    const Affine zoomAboutMiddle = Affine::place(contentSize().centre() * (1.f - zoom_), 0.f, {zoom_, zoom_});
    part.setGlobalZ(globalZ());
    part.visit(list, toWorld * zoomAboutMiddle, tint);
}

}  // namespace engine
