#pragma once

// The porthole in the HUD's bottom-left corner whose rim fills as blocks are removed. The count
// itself is the board's, and the board fires the bubble gun once it is full.

#include "engine/scene/ProgressTimer.h"
#include "engine/widgets/Button.h"
#include "game/Engine.h"

namespace shoalkin {

class BubbleGauge : public Button {
public:
    static constexpr float kBoatAboveMiddle = 16.f;

    BubbleGauge();

    // Moves the rim towards the board's count, with a splash.
    void follow(int deletedBlocks);
    // Adds to the board's count.
    void gain(int blocks);
    void empty();
    void showFired();
    // Makes the faint boat that waits in a gauge that is not full; `grow` is its first, grand entrance.
    void renewMarker(bool grow);

    ProgressTimer& rim() const { return *rim_; }
    Sprite& gunIcon() const { return *gunIcon_; }
    bool showsMarker() const { return showsMarker_; }
    void setShowsMarker(bool shows) { showsMarker_ = shows; }

private:
    Vec2 boatPosition() const { return contentSize().centre() + Vec2{0.f, kBoatAboveMiddle}; }
    void splash();
    void showBoat(bool full);

    ProgressTimer* rim_ = nullptr;
    Sprite* gunIcon_ = nullptr;
    Ref<Sprite> marker_;
    bool showsMarker_ = true;
};

}  // namespace shoalkin
