#pragma once

// The win-streak sign: the gift that the player holds, over a gauge of the wins in a row. It hangs
// from a rope above the screen and is let down beside the start and result popups. Add it to a HUD
// at the origin.

#include <vector>

#include "engine/scene/ProgressTimer.h"
#include "engine/widgets/Button.h"
#include "game/Engine.h"

namespace shoalkin {

class GiftPanel : public Node {
public:
    static constexpr int kFullStreak = 3;

    enum class Use { Display, Tappable };

    // A tappable sign also bears an info mark; its owner binds `buttons()`.
    GiftPanel(int streak, Use use);

    void dropIn();
    void pullOut();
    // Counts one more win, unless the streak is full.
    void advance();

    // The sign itself, the gift and the info mark; none unless tappable.
    const std::vector<Button*>& buttons() const { return buttons_; }
    Node& sign() const { return *sign_; }
    // Where the gauge rests on the sign.
    Vec2 gaugeHome() const { return {sign_->width() / 2, 42.f}; }
    // Sets the count so far above the gauge's middle.
    void liftCount(float height);

private:
    Node& addPart(Node& parent, std::string_view frameName, Vec2 position, float globalZ);
    void addGift();
    void addGauge();
    void showNextGift();
    // The heights of the rope's and the sign's lower edges above the top of the screen, once pulled out.
    float ropeRest() const { return sign_->height() + rope_->height(); }
    float signRest() const { return sign_->height(); }

    int streak_;
    Use use_;
    std::vector<Button*> buttons_;
    Node* sign_ = nullptr;
    Node* rope_ = nullptr;
    Node* gift_ = nullptr;
    ProgressTimer* gauge_ = nullptr;
    Label* count_ = nullptr;
};

}  // namespace shoalkin
