#pragma once

// The base of the aquarium's notices that stack pictures and lines of text down the middle of their
// frame, each at a height above its lower edge, over one button or two.

#include <string_view>

#include "game/ui/GameLabelMgr.h"
#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class TallNotice : public GamePopupBase {
protected:
    static constexpr Size kTallFrame{640.f, 660.f};
    static constexpr float kCaptionSize = 38.f;

    // Both build the curtain, the frame and the buttons, and bind the close button. Texts are given by id.
    void buildPlain(int title, int caption);
    void buildWithChoice(int title, int leftCaption, int rightCaption);

    // The parent of what the two below add. It lies over the whole frame.
    Node& content();
    void clearContent() { removeAndReset(content_); }
    // Null when it is missing.
    Sprite* addPicture(std::string_view name, float height);
    Label& addLine(std::string_view text, float height, float size, Color color = GameLabelMgr::kDefaultTextColor);

private:
    Ref<Node> content_;
};

}  // namespace shoalkin
