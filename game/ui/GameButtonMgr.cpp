/*
 * Turns up to three image names into one button, and sets the pressed or resting look of what sits
 * on a button for a given touch phase. Whether names are sheet frames or files is worked out
 * first, from the normal image, and then applied to all three pictures. The press feedback keeps
 * no state between calls: each call sets the look anew, so the children return to rest only if the
 * caller also passes on the phase that ends the touch.
 */
#include "game/ui/GameButtonMgr.h"

#include "engine/core/Singleton.h"
#include "game/ui/GameImageMgr.h"

namespace shoalkin {

namespace {

constexpr float kPressedScale = 1.1f;
constexpr float kPressedHeightShare = 0.9f;
constexpr float kLoweredBy = 2.f;
// A button this faint looks inactive and so does not react.
constexpr int kInactiveOpacity = 100;

// Under the popup folder, a name that does not follow that folder's rule comes back empty, and so
// gives an empty frame instead of a file lookup.
SpriteFrame pictureOf(std::string_view name, bool underPopupFolder, const ButtonOptions& options) {
    const std::string own = underPopupFolder ? GameImageMgr::fnPopupFolderImgCreateCheck(name) : std::string(name);
    if (own.empty()) return {};
    if (underPopupFolder || options.fromFrames) return SpriteFrame::named(own);
    return SpriteFrame::fromFile(options.skipPrefix ? own : GameImageMgr::fnTransformToFitTheTheme(own));
}

// Mirrors `fnCreateBtn`, which turns the zoom on for all but nine-slices. A bare touch area has no
// frame, so its children do get the feedback.
bool zoomsByItself(const Button& button) {
    return !button.isNineSlice() && button.normalImage().frame();
}

// A finger that slides off the button still sends Moved, but the highlight is gone by then, so the
// children go back to rest.
bool looksPressed(const Button& button, TouchPhase phase) {
    if (button.opacity() <= kInactiveOpacity) return false;
    return phase == TouchPhase::Began || (phase == TouchPhase::Moved && button.isHighlighted());
}

// A home height of 50 becomes 45 while pressed, or (50 - 2) * 0.9 = 43.2 when lowered.
Vec2 childPosition(Vec2 home, bool pressed, bool lowered) {
    if (!pressed) return home;
    return {home.x, (lowered ? home.y - kLoweredBy : home.y) * kPressedHeightShare};
}

}  // namespace

GameButtonMgr& GameButtonMgr::getShareGameButtonMgr() {
    return singleton<GameButtonMgr>();
}

Ref<Button> GameButtonMgr::fnCreateBtn(const ButtonImages& images, const ButtonOptions& options) {
    // The pressed and disabled names follow the normal one: if it lies under the popup folder,
    // they have to as well.
    const bool underPopupFolder = !options.skipPopupFolder && images.normal.find("popup/") != std::string_view::npos;
    SpriteFrame normal = pictureOf(images.normal, underPopupFolder, options);
    if (!normal) return make<Button>();

    const Ref<Button> button = make<Button>(std::move(normal), pictureOf(images.pressed, underPopupFolder, options),
                                            pictureOf(images.disabled, underPopupFolder, options));
    if (options.nineSlice) button->setNineSlice();
    button->setZoomOnPress(!options.nineSlice);
    return button;
}

void GameButtonMgr::fnChildrenScale(Button* button, TouchPhase phase, const PressFeedback& feedback) {
    if (!button || feedback.skip || (zoomsByItself(*button) && !feedback.force)) return;

    const bool pressed = looksPressed(*button, phase);
    const float scale = pressed ? kPressedScale : 1.f;
    for (const Ref<Node>& child : button->children()) {
        const bool isButtonOrEffect = dynamic_cast<Button*>(child.get()) || child->name() == kEffectChildName;
        if (feedback.keepButtonsAndEffects && isButtonOrEffect) continue;
        // Starts from the given home and not from the current position, so repeated Moved phases
        // do not add up.
        if (feedback.childHome) child->setPosition(childPosition(*feedback.childHome, pressed, feedback.lowered));
        // This replaces any scale the child had of its own; after the release it stands at 1.
        child->setScale(scale);
    }
    if (Label* title = button->titleLabel()) title->setScale(scale);
    if (feedback.extra) feedback.extra->setScale(scale);
}

}  // namespace shoalkin
