/*
 * Builds the option strip on first use, then slides its keys out of the bottom-right corner and
 * back. Opening and closing both pass through setShow_InGameOptionUI, which raises sliding_; a
 * timer on the panel lowers it when the longest slide is over, and presses are ignored until then.
 * The keys and the cover share one listener, touchEvent, which filters by the state of the board
 * and passes accepted presses to press. Music and sound are read from the player's data, not
 * stored here.
 */
#include "game/puzzle_screen/UIOptions.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "game/board/PuzzlePlay.h"
#include "game/board/fx/EffectLayer.h"
#include "game/core/services/GameMath.h"
#include "game/core/user/GameUserData.h"
#include "game/puzzle_screen/GamePlayUI.h"
#include "game/puzzle_screen/Level.h"
#include "game/ui/ButtonBinding.h"
#include "game/ui/Layout.h"

namespace shoalkin {

namespace {

constexpr float kPanelScale = 0.710512f;
constexpr Size kStripSize{328.f, 80.f};
constexpr float kStripGlobalZ = 1.f;
constexpr float kKeyGlobalZ = 2.f;
constexpr int kCoverOpacity = 130;
constexpr int kOffIconOpacity = 150;
constexpr float kCoverSeconds = 0.1f;
constexpr float kFadeSeconds = 0.2f;
// Also the time for which sliding_ stays raised, so a slot's slide must not last longer than this.
constexpr float kLongestSlide = 0.5f;

struct KeySlot {
    float offset;
    float slideSeconds;
    bool fades;  // the toggles are unseen themselves, and fade their icons instead
};
// Indexed by Key, so the rows must stay in the order of that enum. Farther keys take longer: home
// travels to -280 in 0.5 s, close to -40 in 0.2 s.
constexpr KeySlot kSlots[] = {
    {-280.f, kLongestSlide, true},
    {-205.f, 0.4f, false},
    {-120.f, 0.3f, false},
    {-40.f, 0.2f, true},
};

float fullScale() {
    return GameMath::fnScreenViewSizeScale() * kPanelScale;
}

Ref<Button> makeIconButton(std::string_view frameName) {
    return GameButtonMgr::fnCreateBtn({frameName}, {.fromFrames = true});
}

}  // namespace

void UIOptions::Toggle::show(bool isOn) const {
    on->setVisible(isOn);
    off->setVisible(!isOn);
}

// Sets the opacities as well as the visibility, so that the icon just revealed is at its resting
// strength: 255 for on, 150 for off.
void UIOptions::Toggle::flipTo(bool isOn) const {
    show(isOn);
    on->setOpacity(255);
    off->setOpacity(kOffIconOpacity);
}

// Fades both icons, the hidden one too, so that either is ready to be shown by a later flip.
void UIOptions::Toggle::fade(bool in) const {
    on->run(eased(ease::kSineIn, fadeTo(kFadeSeconds, in ? 255 : 0)));
    off->run(eased(ease::kSineIn, fadeTo(kFadeSeconds, in ? kOffIconOpacity : 0)));
}

void UIOptions::setShow_InGameOptionUI(bool show) {
    if (!strip_) initUI();
    sliding_ = true;
    // Drops the timer of the previous slide. Otherwise, if the panel were reopened 0.3 s into a
    // closing, the old timer would lower sliding_ and hide the panel 0.2 s into the opening.
    stopAllActions();
    if (!show) return rollUp();
    setting_InGameOption();
    setVisible(true);
}

void UIOptions::initUI() {
    // Must come first, since it sets stripEnd_, from which the positions of the keys are worked
    // out.
    Init_OptionBG();
    addKey(kHome, makeIconButton("icon_11.png"));
    music_ = addToggle(kMusic, "icon_05.png", "icon_06.png", 4.f);
    sound_ = addToggle(kSound, "icon_07.png", "icon_08.png", 0.f);
    addKey(kClose, makeIconButton("icon_12.png")).setZoomOnPress(false);
    const Size visible = view().visibleSize();
    const Vec2 origin = screenPoint({});
    logInfo("visibleSize x = %f, visibleSize y = %f, origin x = %f  origin y = %f, ", visible.width, visible.height,
            origin.x, origin.y);
    addCover();
}

void UIOptions::Init_OptionBG() {
    const GamePlayUI* hud = level::hud();
    const float barWidth = hud ? hud->getBottomBackImage()->width() : 0.f;
    // Measured once, when the panel is built, and kept from then on. A bar 142 wide gives an x of
    // about -22 - 71 / 0.7105 = -122, and the y is 29 + 40 = 69. Without a HUD the x is -22.
    stripEnd_ = {-22.f - barWidth / 2 / kPanelScale, 29.f + kStripSize.height / 2};

    strip_ = place(*this, GameButtonMgr::fnCreateBtn({"ui/aquarium/ui_option_back.png"}, {.nineSlice = true}),
                   alongStrip(0.f));
    // Anchored on the right, the strip keeps that end still while its width is scaled, and so
    // unrolls to the left.
    strip_->setAnchor(anchor::kRight);
    strip_->setContentSize(kStripSize);
    strip_->setScale(fullScale());
    strip_->setVisible(false);
    strip_->setGlobalZ(kStripGlobalZ);
}

Vec2 UIOptions::alongStrip(float offset) const {
    return GameMath::fnFixPosForUIScale(view().visibleSize().at(1.f, 0.f), stripEnd_ + Vec2{offset, 0.f}, kPanelScale);
}

Button& UIOptions::addKey(Key key, const Ref<Button>& button) {
    keys_[key] = place(*this, button, alongStrip(0.f));
    button->setScale(fullScale());
    button->setOpacity(0);
    button->setGlobalZ(kKeyGlobalZ);
    listenTo(*button);
    return *button;
}

UIOptions::Toggle UIOptions::addToggle(Key key, std::string_view onImage, std::string_view offImage, float shift) {
    Button& button = addKey(key, make<Button>());
    // This button has no picture to take a size from. The size must be set before the icons are
    // added, as they are placed from its centre: with a shift of 4, the music icon sits at (42,
    // 38).
    button.setContentSize({76.f, 76.f});
    const auto addIcon = [&](std::string_view image) {
        Sprite* icon =
            place(button, make<Sprite>(SpriteFrame::named(image)), button.contentSize().centre() + Vec2{shift, 0.f});
        icon->setGlobalZ(kKeyGlobalZ);
        return icon;
    };
    const Toggle toggle{addIcon(onImage), addIcon(offImage)};
    toggle.off->setColor(kBlack);
    toggle.off->setOpacity(kOffIconOpacity);
    return toggle;
}

void UIOptions::addCover() {
    cover_ = &addFrameButton(*this, "back_white.png", screenPoint(kDesignSize.centre()));
    // Stretches a small picture over the screen. The cover listens like the keys, so a press
    // beside the strip closes the panel.
    cover_->setScale(300.f);
    cover_->setColor(kBlack);
    cover_->setOpacity(0);
    cover_->setZoomOnPress(false);
    listenTo(*cover_);
}

void UIOptions::listenTo(Button& button) {
    button.onTouch([this](Widget& sender, TouchPhase phase) { touchEvent(sender, phase); });
}

void UIOptions::setting_InGameOption() {
    cover_->run(fadeTo(kCoverSeconds, kCoverOpacity));
    strip_->stopAllActions();
    strip_->setVisible(true);
    strip_->setOpacity(0);
    strip_->setScale(0.f, fullScale());
    strip_->run(eased(ease::kSineOut, spawn(fadeIn(kFadeSeconds), scaleTo(kFadeSeconds, fullScale()))));

    for (int key = 0; key < kKeyCount; ++key) {
        const KeySlot& slot = kSlots[key];
        Button* button = keys_[key];
        button->stopAllActions();
        button->setOpacity(0);
        const Action slide =
            spawn(slot.fades ? fadeIn(kFadeSeconds) : Action(), moveTo(slot.slideSeconds, alongStrip(slot.offset)));
        // A key that rollUp disabled can be pressed again only once its own slide has ended.
        button->run(sequence(eased(ease::kSineOut, slide), call([button] { button->setEnabled(true); })));
    }
    // Read at every opening, so a setting changed elsewhere meanwhile is shown correctly.
    music_.show(userData().isMusicOn());
    sound_.show(userData().isSoundOn());
    for (const Toggle& toggle : {music_, sound_}) toggle.fade(true);
    run(after(kLongestSlide, [this] { sliding_ = false; }));
}

void UIOptions::rollUp() {
    cover_->run(fadeOut(kCoverSeconds));
    strip_->stopAllActions();
    strip_->run(eased(ease::kSineIn, spawn(fadeOut(kFadeSeconds), scaleTo(kFadeSeconds, 0.f, fullScale()))));

    // The keys gather at the close key's place, which is also where the next opening starts them
    // from.
    const Vec2 corner = alongStrip(kSlots[kClose].offset);
    for (int key = 0; key < kKeyCount; ++key) {
        keys_[key]->setEnabled(false);
        // Also cancels the last step of an unfinished opening, which would enable the key again.
        keys_[key]->stopAllActions();
        keys_[key]->run(eased(ease::kSineIn, spawn(fadeOut(kFadeSeconds), moveTo(kSlots[key].slideSeconds, corner))));
    }
    for (const Toggle& toggle : {music_, sound_}) toggle.fade(false);
    run(sequence(after(kLongestSlide, [this] { sliding_ = false; }), hide()));
}

void UIOptions::touchEvent(Widget& sender, TouchPhase phase) {
    const PuzzlePlay* board = level::board();
    const GamePlayUI* hud = level::hud();
    if (!board || !hud || board->getIsEnddingAction() || hud->getChecked_All_Mission()) return;
    // Comes before the checks of phase and sliding, so while the board is not in play a touch of
    // any phase closes the panel, even in mid-slide.
    if (!board->getbIsPlayGame()) return setShow_InGameOptionUI(false);
    if (effectLayer().getEffectActionCount() > 0 || phase != TouchPhase::Ended || sliding_) return;
    level::playSound(kButtonSound);
    press(sender);
}

void UIOptions::press(const Widget& sender) {
    GameUserData& player = userData();
    if (&sender == keys_[kMusic]) {
        player.fnSetBGMOnOff(!player.isMusicOn(), false);
        // The icon follows the setting as read back, not the value that was asked for.
        return music_.flipTo(player.isMusicOn());
    }
    if (&sender == keys_[kSound]) {
        player.fnSetSoundOnOff(!player.isSoundOn());
        return sound_.flipTo(player.isSoundOn());
    }
    // The panel closes after this whether a warning opened or the level was left, so it has to
    // outlive the call.
    if (&sender == keys_[kHome]) level::offerToLeave();
    setShow_InGameOptionUI(false);
}

}  // namespace shoalkin
