/*
 * Builds a bar, its icon and its figure from one row of a table of looks, picked by the counter's
 * enum value, so rows and enum must keep the same order. The point for flying rewards falls back
 * to a fixed one when the first icon has no picture.
 */
#include "game/aquarium_screen/hud/CounterBar.h"

#include "game/aquarium_screen/hud/HudButtons.h"
#include "game/core/services/GameMath.h"
#include "game/ui/GameLabelMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr float kTopMargin = 8.f;
constexpr float kFigureMargins = 30.f;

struct BarLook {
    float left;  // of the bar, from the screen's edge
    std::string_view icon;
    Size iconSize;  // empty: the picture's own
    float iconX;
    float fontSize;
    float labelShift;
};

// By `Counter`.
constexpr BarLook kLooks[] = {
    {74.f, "ico_heart.png", {60.f, 54.f}, -16.f, 30.f, 3.75f},
    {269.f, "ico_coin.png", {50.f, 54.f}, -11.f, 32.f, 2.5f},
    {467.f, "ico_jewel.png", {48.f, 54.f}, -11.f, 32.f, 2.5f},
    {667.f, "roulette_reward_1_2.png", {}, -11.f, 32.f, 2.5f},
};

const BarLook& lookOf(Counter counter) {
    return kLooks[static_cast<int>(counter)];
}

}  // namespace

CounterBar::CounterBar(Node& hud, Counter counter)
    : counter_(counter), bar_(GameButtonMgr::fnCreateBtn({"ui/aquarium/ui_back.png"}, {.skipPopupFolder = true})) {
    const BarLook& look = lookOf(counter);
    hud.addChild(bar_);
    bar_->setScale(GameMath::fnScreenViewSizeScale());
    moveToPlaceOf(counter);
    addIcon(look.icon);
    label_ = &addLabel(*bar_, "0", bar_->contentSize().centre() + Vec2{look.labelShift, 0.f}, {.size = look.fontSize});
}

// The first icon stays the one that icon() returns, so adding another does not move the point to
// which rewards fly.
Button& CounterBar::addIcon(std::string_view frameName) {
    const BarLook& look = lookOf(counter_);
    Button& icon = addFrameButton(*bar_, frameName, {look.iconX, bar_->height() / 2});
    if (!look.iconSize.empty()) icon.setContentSize(look.iconSize);
    return *icons_.emplace_back(&icon);
}

// Links the bar with the icons that exist at this moment; one added afterwards would not take
// part.
void CounterBar::onRelease(const std::function<void()>& action) {
    std::vector<Button*> parts = icons_;
    parts.push_back(bar_.get());
    hud::link(parts, [action](TouchPhase phase) {
        if (phase == TouchPhase::Ended) action();
    });
}

void CounterBar::setText(std::string_view text) {
    if (label_->text() != text) fitText(*label_, text, lookOf(counter_).fontSize, bar_->width() - kFigureMargins);
}

void CounterBar::setAmount(int amount) {
    setText(std::to_string(amount));
}

// Borrows only the left edge of the other counter: counter_ stays, and with it the bar's own icon
// offset and font size.
void CounterBar::moveToPlaceOf(Counter counter) {
    const Vec2 centre = bar_->contentSize().centre();
    bar_->setPosition(hud::fromCorner(anchor::kTopLeft, {lookOf(counter).left + centre.x, -kTopMargin - centre.y}));
}

Vec2 CounterBar::iconPoint() const {
    return icon().normalImage().frame() ? icon().worldPosition() : GameUIMgr::kNoCounterPosition;
}

Vec2 CounterBar::restingIconPoint() const {
    if (!icon().normalImage().frame()) return GameUIMgr::kNoCounterPosition;
    // Uses the bar's resting scale instead of the icon's transform, so a bar that is shrunk at the
    // moment does not shift the result. In a bar 200 wide, the heart icon at -16 lies -116 from
    // the middle.
    const Vec2 fromMiddle{lookOf(counter_).iconX - bar_->width() / 2, 0.f};
    return bar_->parent()->toWorld(bar_->position() + fromMiddle * GameMath::fnScreenViewSizeScale());
}

}  // namespace shoalkin
