#pragma once

// The round button under the item bar. The cog on its face is a button of its own, and the one that reacts.

#include "engine/widgets/Button.h"
#include "game/Engine.h"

namespace shoalkin {

class OptionButton : public Button {
public:
    // How wide it is drawn, in design units.
    static constexpr float kShownWidth = 71.0512f;

    OptionButton(float itemBarWidth, Callback onTouch);

    Button& front() const { return *front_; }
    // Its own share of the scale, on top of the screen's.
    float sizeFactor() const { return width() > 0.f ? kShownWidth / width() : 1.f; }
    float fullScale() const;
    // Darkened, the cog still reacts, to put the aimed item away.
    void setDarkened(bool darkened);

private:
    Button* front_ = nullptr;
};

}  // namespace shoalkin
