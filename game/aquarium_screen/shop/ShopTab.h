#pragma once

// A tab on the upper edge of the creature list. The chosen one stands taller than the other, and
// stretches a little more under the finger.

#include <string_view>

#include "engine/widgets/Button.h"
#include "game/Engine.h"

namespace shoalkin {

class ShopTab : public Button {
public:
    ShopTab(Color color, std::string_view iconPath);

    void setChosen(bool chosen) { highlight_.setVisible(chosen); }
    // Both also show the tab as chosen.
    void stretch();
    void settle();

    bool showsRedDot() const { return redDot_ && redDot_->isVisible(); }
    void setRedDot(bool visible);

private:
    void scaleHighlight(float height, int tag);

    Sprite& highlight_;
    Node* redDot_ = nullptr;
};

}  // namespace shoalkin
