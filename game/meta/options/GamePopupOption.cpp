/*
 * Builds the options panel from a table of buttons and keeps the parts of each in controls_,
 * indexed by Id. The popup holds no settings of its own: fnUpdate reads them from the player's
 * data and the run state and shows the matching parts. A press goes through CBBtn, which flips a
 * setting and calls fnUpdate, or hands over to another popup or the host and leaves the panel as
 * it is.
 */
#include "game/meta/options/GamePopupOption.h"

#include "engine/core/Log.h"
#include "game/core/host/GameJniHelper.h"
#include "game/core/services/RunState.h"
#include "game/core/services/TankAccess.h"
#include "game/core/user/GameUserData.h"
#include "game/meta/MetaLayout.h"
#include "game/meta/MetaTexts.h"
#include "game/meta/options/GamesService.h"
#include "game/ui/GamePopupMgr.h"

namespace shoalkin {

struct GamePopupOption::ButtonLayout {
    Id id;
    std::string_view name;
    Vec2 place;   // in fractions of the inner panel
    int caption;  // kNoCaption makes a small button
    std::string_view icon;
    // Empty for a button that is no switch; addControl tells the two kinds apart by this alone.
    std::string_view offIcon;
    bool givesFeedback;
};

namespace {

// Text id 0 is taken as the mark of a small button, so it cannot serve as a caption in the table.
constexpr int kNoCaption = 0;
constexpr ButtonStyle kBigButton{.color = kWhite, .size = {261.f, 70.f}};
constexpr ButtonStyle kSmallButton{.color = {91, 180, 212}, .size = {78.f, 80.f}};
constexpr float kCaptionSize = 25.f;
constexpr float kPortugueseSignInSize = 22.f;
// A quarter of the button's width plus 10, which is 75.25 of 261.
constexpr float kCaptionX = 10.f + 0.25f * kBigButton.size.width;
// What remains to the right of the caption's start with a margin of 14: 261 - 75.25 - 14 = 171.75.
constexpr float kCaptionWidth = kBigButton.size.width - kCaptionX - 14.f;
constexpr Color kOnTint{41, 146, 170};
constexpr Color kGrey{195, 195, 195};
constexpr Color kSignInTint{255, 196, 34};
constexpr Color kSignOutTint{236, 97, 90};
constexpr Color kServiceTint{91, 142, 212};
constexpr int kMutedIconOpacity = 150;

Label& addOptionCaption(Node& parent, int text, Vec2 position, Color color = GameLabelMgr::kDefaultTextColor) {
    return addLabel(parent, textOf(text), position,
                    {.size = kCaptionSize, .color = color, .anchor = anchor::kLeft, .maxWidth = kCaptionWidth});
}

// Accepts null, as a picture may be missing and a button that is no switch has no off icon.
void tint(Node* node, Color color) {
    if (node) node->setColor(color);
}

// Null is allowed here too, so showSwitch can treat small switches, which have no captions, like
// the big ones.
void showIf(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Gives the icon so that the caller can scale it, or null when there is none; the caption is added
// either way, 30 to the right.
Sprite* addColumnHeader(Node& panel, float across, std::string_view icon, Color color, int text) {
    const Vec2 position = panel.contentSize().at(across, 0.9f);
    addOptionCaption(panel, text, position + Vec2{30.f, 0.f});
    Sprite* mark = addFrame(panel, icon, position);
    tint(mark, color);
    return mark;
}

}  // namespace

void GamePopupOption::fnInit() {
    using namespace text_id;
    // clang-format off
    static constexpr ButtonLayout kButtons[] = {
        {Notices,      "notices",      {0.26f, 0.72f},  kPushNotices,         "option_ico_2.png",   "option_ico_2_2.png", false},
        {Language,     "language",     {0.26f, 0.32f},  kLanguage,            "option_ico_4.png",   {},                   true},
        {PowerSaving,  "power-saving", {0.26f, 0.52f},  kPowerSaving,         "option_ico_3.png",   "option_ico_3_3.png", false},
        {SignIn,       "sign-in",      {0.74f, 0.72f},  kSignIn,              "option_ico_5_g.png", {},                   true},
        {Music,        "music",        {0.35f, 0.115f}, kNoCaption,           "icon_05.png",        "icon_06.png",        true},
        {Effects,      "effects",      {0.50f, 0.115f}, kNoCaption,           "icon_07.png",        "icon_08.png",        true},
        {Contact,      "contact",      {0.65f, 0.115f}, kNoCaption,           "icon_03.png",        {},                   true},
        {Achievements, "achievements", {0.74f, 0.52f},  kServiceAchievements, "google_ico_1.png",   {},                   false},
        {Leaderboard,  "leaderboard",  {0.74f, 0.32f},  kLeaderboard,         "google_ico_2.png",   {},                   false},
    };
    // clang-format on
    fnCreateCurtain();
    fnCreatePopupBase(textOf(kOptionsTitle), darkFrame({698.f, 520.f}));
    bindClose(CloseBtn);
    if (!PopupInBG) return;
    // The order of the table is only the order of creation. Each entry lands in the slot of its
    // Id, so Music is fifth here but first in controls_.
    for (const ButtonLayout& layout : kButtons) addControl(layout);
    Init_GeneralAndGooglePlay();
}

void GamePopupOption::addControl(const ButtonLayout& layout) {
    const bool small = layout.caption == kNoCaption;
    const bool isSwitch = !layout.offIcon.empty();
    const Vec2 position = PopupInBG->contentSize().at(layout.place.x, layout.place.y);
    Button& button = addTintedButton(*PopupInBG, small ? kSmallButton : kBigButton, position);
    button.setName(layout.name);
    // Copies the id alone, not the layout, so the handler does not depend on the table entry.
    bindButton(&button, [this, id = layout.id] { CBBtn(id); }, {.feedback = {.skip = !layout.givesFeedback}});

    const Size size = button.contentSize();
    // On a small button the icon sits in the middle, moved 2 to the right for a switch; on a big
    // one it stands left of the caption.
    const Vec2 iconAt = small ? size.centre() + Vec2{isSwitch ? 2.f : 0.f, 2.5f} : size.at(0.15f, 0.5f);
    Control& control = controls_[layout.id];
    // The on and off icons share one spot, and showSwitch lets one of them be seen at a time.
    control = {&button, addFrame(button, layout.icon, iconAt), addFrame(button, layout.offIcon, iconAt)};
    tint(control.offIcon, small ? kBlack : kGrey);
    if (small) {
        if (control.offIcon) control.offIcon->setOpacity(kMutedIconOpacity);
        // Small buttons end here with both captions null, and their on icon keeps its own colours.
        return;
    }

    const Vec2 captionAt{kCaptionX, size.height / 2};
    control.caption = &addOptionCaption(button, layout.caption, captionAt);
    if (!isSwitch) return;
    // A second, grey copy of the same text in the same place, so that a flip only swaps what is
    // visible and never recolours.
    control.offCaption = &addOptionCaption(button, layout.caption, captionAt, kGrey);
    tint(control.icon, kOnTint);
}

void GamePopupOption::Init_GeneralAndGooglePlay() {
    Node& panel = *PopupInBG;
    if (Sprite* mark = addColumnHeader(panel, 0.17f, "stage_con_02.png", kOnTint, text_id::kGeneralOptions)) {
        mark->setScale(0.6f);
    }
    addColumnHeader(panel, 0.62f, "option_ico_5_g.png", {235, 120, 120}, text_id::kGamesService);
    tint(addFineFrame(panel, "bg_color.png", {3.f, 230.f}, panel.contentSize().at(0.5f, 0.52f)), kGrey);
}

void GamePopupOption::fnUpdate() {
    // Without a panel fnInit added no controls, and showSignIn would dereference null pointers.
    if (!PopupInBG) return;
    const GameUserData& player = userData();
    showSwitch(Effects, player.isSoundOn());
    showSwitch(Notices, player.isNoticeOn());
    showSwitch(Music, player.isMusicOn());
    // This switch shows as on when the low specification is on.
    showSwitch(PowerSaving, player.isLowSpecification());
    // Takes the sign-in from the run state, the same source that CBBtn reads before it acts.
    showSignIn(runState().getGoogleLoginReal());
}

void GamePopupOption::showSwitch(Id id, bool on) {
    const Control& control = controls_[id];
    showIf(control.icon, on);
    showIf(control.caption, on);
    showIf(control.offIcon, !on);
    showIf(control.offCaption, !on);
}

// Uses the buttons and captions without a test. That holds because SignIn, Achievements and
// Leaderboard all have a caption in the table; with kNoCaption theirs would be null.
void GamePopupOption::showSignIn(bool signedIn) {
    const Control& signIn = controls_[SignIn];
    const Color signInTint = signedIn ? kSignOutTint : kSignInTint;
    tintButton(*signIn.button, signInTint, signInTint);
    signIn.caption->setTextColor(kWhite);
    // Sign in and sign out differ in length, so the text is fitted anew each time, with Portuguese
    // starting from a smaller size.
    fitText(*signIn.caption, textOf(signedIn ? text_id::kSignOut : text_id::kSignIn),
            GameLabelMgr::fnCheckSameLanguage("pt") ? kPortugueseSignInSize : kCaptionSize, kCaptionWidth);

    // Signed out, the two service buttons turn white with grey print. They stay bound, and the
    // functions behind them ignore the press.
    const Color face = signedIn ? kServiceTint : kWhite;
    const Color print = signedIn ? kWhite : kGrey;
    for (const Id id : {Achievements, Leaderboard}) {
        tintButton(*controls_[id].button, face, face);
        controls_[id].caption->setTextColor(print);
        tint(controls_[id].icon, print);
    }
}

void GamePopupOption::CBBtn(Id id) {
    GameUserData& player = userData();
    GameJniHelper& host = GameJniHelper::getShareGameJniHelper();
    // Read once before the switch, so the sign-in case can ask for the opposite and the service
    // cases pass it on.
    const bool signedIn = runState().getGoogleLoginReal();
    // Cases that break go on to fnUpdate, which redraws the switches and the sign-in; those that
    // return have changed nothing this panel shows.
    switch (id) {
        case Music: player.fnSetBGMOnOff(!player.isMusicOn(), true); break;
        case Effects: player.fnSetSoundOnOff(!player.isSoundOn()); break;
        case Notices: player.fnSetNoticeOnOff(!player.isNoticeOn()); break;
        case PowerSaving:
            // Flipped before the tank is told, since that call carries no value of its own.
            player.fnLowSpecificationOnOff(!player.isLowSpecification());
            tankAccess().fnLowSpecificationOnOff();
            break;
        case SignIn: host.fnGoogleLoginOutAndLoadCloud(!signedIn); break;
        case Language: popups().fnGamePopupLanguageChange(); return close();
        case Achievements: return showServiceAchievements(signedIn);
        case Leaderboard: return showServiceLeaderboard(signedIn);
        case Contact: logInfo("### Contact Us Btn ###"); return host.fnContactUs();
        // Not a button but the size of controls_; listed so that the switch covers the whole enum.
        case IdCount: return;
    }
    fnUpdate();
}

}  // namespace shoalkin
