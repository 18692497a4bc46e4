#pragma once

// One of the two tall boards that stand at the screen's edges during a level; red on a hard stage.

#include "engine/core/View.h"
#include "engine/scene/Sprite.h"
#include "game/core/services/GameMath.h"

namespace shoalkin {

class SidePanel : public Sprite {
protected:
    enum class Edge { Left, Right };

    SidePanel(Edge edge, bool hard) : Sprite(SpriteFrame::named(hard ? "play_ui_hard.png" : "play_ui.png")) {
        const bool left = edge == Edge::Left;
        const float inward = kMargin + width() / 2;
        setPosition(GameMath::fnFixPosForUI(view().visibleSize().at(left ? 0.f : 1.f, 0.5f),
                                            {left ? inward : -inward, kAboveMiddle}));
        setScale(GameMath::fnScreenViewSizeScale());
    }

private:
    static constexpr float kMargin = 46.f;
    static constexpr float kAboveMiddle = 60.f;
};

}  // namespace shoalkin
