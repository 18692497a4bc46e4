#pragma once

// An unseen button as large as the screen, which turns a tap anywhere into "go on". It takes touches only
// while it is visible, and only those that nothing of a higher global z wants.

#include "engine/core/View.h"
#include "engine/widgets/Widget.h"
#include "game/Engine.h"

namespace shoalkin {

class TouchCatcher final : public Widget {
public:
    static constexpr float kBehindTheScreen = -1.f;
    static constexpr float kOverTheScreen = 1.f;
    static constexpr float kOverLiftedButtons = 10.f;

    explicit TouchCatcher(std::function<void(TouchPhase)> listener) {
        setAnchor(anchor::kBottomLeft);
        setPosition(view().visibleOrigin());
        setContentSize(view().visibleSize());
        setGlobalZ(kOverTheScreen);
        setVisible(false);
        onTouch([listener = std::move(listener)](Widget&, TouchPhase phase) { listener(phase); });
    }
};

}  // namespace shoalkin
