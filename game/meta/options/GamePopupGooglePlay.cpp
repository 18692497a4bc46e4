/*
 * Builds a wide sign-in button above four service buttons and sends every press through CBBtn. The
 * Id of a button also picks its picture and its slot in captions_. The parts that depend on the
 * sign-in are left open in fnInit and set by fnUpdate at each fill.
 */
#include "game/meta/options/GamePopupGooglePlay.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/host/GameJniHelper.h"
#include "game/core/user/GameUserData.h"
#include "game/meta/MetaTexts.h"
#include "game/meta/options/GamesService.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr float kCaptionSize = 30.f;
constexpr float kSignInCaptionWidth = 500.f;
constexpr float kLeastIconDistance = 80.f;  // from the middle of the sign-in button
constexpr float kIconClearance = 36.f;
constexpr Color kGreyedCaption{217, 220, 221};

std::string iconOf(int id) {
    // The number is the Id itself, ico_0.png for SignIn up to ico_4.png for Leaderboard, so a new
    // order of the enum needs the pictures renamed.
    return stringf("popup/google/ico_%d.png", id);
}

}  // namespace

void GamePopupGooglePlay::fnInit() {
    fnCreateCurtain();
    fnCreatePopupBase(textOf(text_id::kGamesService), darkFrame({800.f, 450.f}));
    bindClose(CloseBtn);
    // The captions stay null from here on, which is why fnUpdate makes the same test before it
    // uses them.
    if (!PopupInBG) return;
    Init_LoginBtn();
    addServiceButton(Save, {0.25f, 0.5f}, text_id::kSaveToCloud);
    addServiceButton(Load, {0.75f, 0.5f}, text_id::kLoadFromCloud);
    addServiceButton(Achievements, {0.25f, 0.22f}, text_id::kServiceAchievements);
    addServiceButton(Leaderboard, {0.75f, 0.22f}, text_id::kLeaderboard);
}

Button& GamePopupGooglePlay::addButton(Id id, Size size, Vec2 place) {
    const Vec2 position = PopupInBG->contentSize().at(place.x, place.y);
    Button& button = addTintedButton(*PopupInBG, {.color = kWhite, .size = size}, position);
    // CBBtn is static, so the handler holds just the id and no pointer to the popup.
    bindButton(&button, [id] { CBBtn(id); }, {.onTop = false});
    return button;
}

void GamePopupGooglePlay::Init_LoginBtn() {
    Button& button = addButton(SignIn, {720.f, 85.f}, {0.5f, 0.78f});
    const Vec2 centre = button.contentSize().centre();
    signInIcon_ = addImage(button, iconOf(SignIn), centre);
    // Empty for now: the wording depends on the sign-in and comes from fnUpdate, which also moves
    // the icon from the centre to the caption's left.
    captions_[SignIn] = &addLabel(button, "", centre, {.size = kCaptionSize, .color = GameLabelMgr::kDefaultTextColor});
}

void GamePopupGooglePlay::addServiceButton(Id id, Vec2 place, int caption) {
    Button& button = addButton(id, {261.f, 70.f}, place);
    const float middle = button.height() / 2;
    addImage(button, iconOf(id), {39.f, middle});
    // Starts at 86 and may run 162 wide, which ends it 13 short of the button's right edge.
    captions_[id] = &addLabel(button, textOf(caption), {86.f, middle},
                              {.size = kCaptionSize, .anchor = anchor::kLeft, .maxWidth = 162.f});
}

void GamePopupGooglePlay::fnUpdate() {
    if (!PopupInBG) return;
    const bool signedIn = userData().wantsSignIn();
    fitText(*captions_[SignIn], textOf(signedIn ? text_id::kSignOut : text_id::kSignIn), kCaptionSize,
            kSignInCaptionWidth);
    if (signInIcon_) {
        const Label& caption = *captions_[SignIn];
        // Needs the caption already fitted, as it reads its width. A caption 200 wide puts the
        // icon 136 from the middle; one 60 wide would give 66, so the least distance of 80 holds.
        const float distance = std::max(kLeastIconDistance, caption.width() / 2 + kIconClearance);
        signInIcon_->setPositionX(caption.position().x - distance);
        signInIcon_->setColor(signedIn ? Color{196, 57, 56} : Color{92, 173, 176});
    }
    for (const Id id : {Save, Load, Achievements, Leaderboard}) {
        // Only the colour changes here. The achievements and leaderboard calls are given the
        // sign-in state and check it themselves.
        captions_[id]->setTextColor(signedIn ? GameLabelMgr::kDefaultTextColor : kGreyedCaption);
    }
}

void GamePopupGooglePlay::CBBtn(Id id) {
    logInfo("### GamePopupGooglePlay::CBBtn = %d ###", id);
    const bool signedIn = userData().wantsSignIn();
    switch (id) {
        // Asks for the opposite of the stored state: out when signed in, in when signed out.
        case SignIn: return GameJniHelper::getShareGameJniHelper().fnGoogleLoginOut(!signedIn);
        case Save: return popups().fnGamePopupCloudSaveLoad(eCLOUD_SAVE_LOAD_SAVE);
        case Load: return popups().fnGamePopupCloudSaveLoad(eCLOUD_SAVE_LOAD_LOAD);
        case Achievements: return showServiceAchievements(signedIn);
        case Leaderboard: return showServiceLeaderboard(signedIn);
        case IdCount: return;
    }
}

}  // namespace shoalkin
