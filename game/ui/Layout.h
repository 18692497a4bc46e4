#pragma once

// Short ways to put pictures, labels and buttons on a parent, so that building a screen reads as a
// list of what stands where. Each returns what it added.

#include <optional>
#include <string_view>

#include "game/ui/GameButtonMgr.h"
#include "game/ui/GameImageMgr.h"
#include "game/ui/GameLabelMgr.h"

namespace shoalkin {

// The colour of the sentences on a popup's white panel.
inline constexpr Color kMessageColor{113, 122, 173};

struct LabelLook {
    float size = 30.f;
    Color color = kWhite;
    std::optional<Color> outline{};
    float outlineWidth = 2.f;
    Vec2 anchor = anchor::kMiddle;  // lines are aligned to the same side
    float maxWidth = 0.f;           // above 0, a longer text is set smaller
    float koreanLineHeight = 0.f;   // above 0, the line height while the language is Korean
};

// Gives null for a null child.
template <class T>
T* place(Node& parent, const Ref<T>& child, Vec2 position, int localZ = 0) {
    if (!child) return nullptr;
    child->setPosition(position);
    parent.addChild(child, localZ);
    return child.get();
}

// A sheet frame; null when it is missing.
Sprite* addFrame(Node& parent, std::string_view frameName, Vec2 position, int localZ = 0);
// As named for `GameImageMgr::fnCreateImg`; null when it is missing.
Sprite* addImage(Node& parent, std::string_view name, Vec2 position, int localZ = 0);
// One of the "popup_bg_NN.png" frames, stretched and tinted; null when it is missing.
NineSlice* addPanel(Node& parent, std::string_view frameName, Size size, Vec2 position, Color color = kWhite);
// A button that shows one sheet frame in every state.
Button& addFrameButton(Node& parent, std::string_view frameName, Vec2 position, int localZ = 0);

Ref<Label> makeLabel(std::string_view text, const LabelLook& look);
Label& addLabel(Node& parent, std::string_view text, Vec2 position, const LabelLook& look);

void scaleToWidth(Node& node, float width);
// A design point as a point of the visible area.
Vec2 screenPoint(Vec2 designPoint);

}  // namespace shoalkin
