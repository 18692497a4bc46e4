#pragma once

// Makes buttons from image names, by the naming rules of `GameImageMgr`, and gives the press feedback
// that all buttons share. To give a button its behaviour, see `bindButton`.

#include <optional>
#include <string_view>

#include "engine/widgets/Button.h"
#include "game/Engine.h"

namespace shoalkin {

// Without a normal image the button is a bare touch area.
struct ButtonImages {
    std::string_view normal{};
    std::string_view pressed{};
    std::string_view disabled{};
};

struct ButtonOptions {
    bool fromFrames = false;  // the names are sheet frames, not files
    bool nineSlice = false;
    bool skipPopupFolder = false;
    bool skipPrefix = false;
};

struct PressFeedback {
    bool skip = false;
    bool force = false;  // also for a button whose picture zooms by itself
    Weak<Node> extra{};  // scaled along with the children
    // When given, every child rests at this point and dips towards the button's bottom while pressed.
    std::optional<Vec2> childHome{};
    bool lowered = false;  // dips a little further
    bool keepButtonsAndEffects = false;
};

// The name by which a child is known as an effect, which the press feedback can leave alone.
inline constexpr std::string_view kEffectChildName = "Tag_Effect";

class GameButtonMgr {
public:
    static GameButtonMgr& getShareGameButtonMgr();

    // Never null: a picture that is missing is only not drawn.
    static Ref<Button> fnCreateBtn(const ButtonImages& images, const ButtonOptions& options = {});
    static void fnChildrenScale(Button* button, TouchPhase phase, const PressFeedback& feedback = {});
};

}  // namespace shoalkin
