/*
 * Builds the parts for both looks of a row, open and locked, in the constructor and lets fnUpdate
 * switch between them by opacity. Whether the theme is open is worked out afresh at each call, but
 * the number in the locked note is fixed when the row is built, so a change in cleared stages
 * calls for new rows. The card and its picture are separate buttons that share one handler, CBBtn.
 */
#include "game/aquarium_screen/theme/GamePopupThemeScrollItem.h"

#include "engine/actions/Actions.h"
#include "game/aquarium_screen/AquariumTexts.h"
#include "game/aquarium_screen/CardLook.h"
#include "game/aquarium_screen/Progress.h"
#include "game/aquarium_screen/ShopLook.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/GameSound.h"
#include "game/ui/GameCommonActionMgr.h"
#include "game/ui/GameLabelMgr.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr Size kRowSize{206.f, 270.f};
constexpr Size kPictureSize{184.f, 184.f};
constexpr Vec2 kTitlePlace = kRowSize.at(0.5f, 0.15f);
constexpr float kTextWidth = 184.f;

}  // namespace

// The picture is placed on the card, so card_ must stay declared before picture_. The theme is
// held by reference and has to outlive the row.
GamePopupThemeScrollItem::GamePopupThemeScrollItem(const tagAQUARIUMBGDATA& theme)
    : theme_(theme),
      card_(addCard(*this, kRowSize, kRowSize.centre())),
      picture_(*place(card_, GameButtonMgr::fnCreateBtn({theme.popupImage}), kRowSize.centre() + Vec2{0.f, 30.f})) {
    setContentSize(kRowSize);
    picture_.setContentSize(kPictureSize);
    picture_.setZoomOnPress(false);
    GameCommonActionMgr::addRisingBubbles(picture_);
    selectionMark_ = addOutline(card_, kRowSize, {142, 197, 78});
    if (selectionMark_) selectionMark_->setName("Tag_Select");

    if (!isOpen()) addLockedNote();
    title_ = &addLabel(card_, textOf(theme.title), kTitlePlace,
                       {.size = 25.f, .color = {0, 102, 229}, .maxWidth = kTextWidth});
    title_->setName("Tag_Title");
    redDot_ = addCardRedDot(picture_, kPictureSize.at(1.f, 1.f) + Vec2{5.f, 5.f});
    lock_ = addCardLock(card_);

    // Silent and without feedback because locked rows are bound too. CBBtn plays the sound itself
    // once it knows that the theme is open.
    const ButtonRule rule{.onTop = false, .noGuide = true, .sound = kSilent, .feedback = {.skip = true}};
    for (Button* button : {&card_, &picture_})
        bindButton(
            button, [this] { CBBtn(); }, rule);
}

void GamePopupThemeScrollItem::fnUpdate(eAQUARIUM_THEME current) {
    // The first theme is where the player starts, so it is never new.
    if (isOpen() && theme_.index != eAQUARIUM_THEME_01) userData().fnNewOpenRedDotAtThemeOpen(&theme_, redDot_);
    if (neverOpens()) card_.setColor({166, 166, 166});
    if (selectionMark_) selectionMark_->setVisible(isOpen() && theme_.index == current);
    isOpen() ? showOpen() : showLocked();
}

bool GamePopupThemeScrollItem::isOpen() const {
    // A limit of 40 opens at 40 cleared stages, not at 39. The marker for a theme that never opens
    // is tested first, so that it is not compared as a number of stages.
    return !neverOpens() && stagesCleared() >= theme_.limitLevel;
}

void GamePopupThemeScrollItem::addLockedNote() {
    if (neverOpens()) {
        lockedNote_ = &addLabel(card_, textOf(text_id::aquarium::kComingSoon), kTitlePlace,
                                {.size = 25.f, .maxWidth = kTextWidth});
        return;
    }
    const bool japanese = GameLabelMgr::fnCheckSameLanguage("ja");
    const float lift = japanese || GameLabelMgr::fnCheckSameLanguage("en") ? 10.f : 0.f;
    // Reached only while the theme is locked, so at least 1 stage remains: a limit of 40 with 25
    // cleared gives 15.
    lockedNote_ = &addLabel(card_, textOf(text_id::aquarium::kStagesToGo, theme_.limitLevel - stagesCleared()),
                            kRowSize.at(0.5f, 0.125f) + Vec2{0.f, lift},
                            {.size = japanese ? 15.f : 20.f, .color = kUnlockColor, .maxWidth = kTextWidth});
    lockedNote_->setName("Tag_Limit");
}

void GamePopupThemeScrollItem::showOpen() {
    title_->run(fadeIn(kOverridingFadeSeconds));
    // The note can exist here if the theme opened after the row was built.
    for (Node* part : std::initializer_list<Node*>{lockedNote_, lock_}) {
        if (part) part->setOpacity(0);
    }
    for (Node* part : std::initializer_list<Node*>{&card_, &picture_, redDot_}) {
        if (part) part->setOpacity(255);
    }
}

// The note stands at or near the title's place, so the title fades out as the note fades in.
void GamePopupThemeScrollItem::showLocked() {
    dimCard(card_, {title_});
    title_->run(fadeOut(kOverridingFadeSeconds));
    for (Node* part : std::initializer_list<Node*>{lockedNote_, lock_, &picture_}) {
        if (part) part->run(fadeIn(kOverridingFadeSeconds));
    }
}

void GamePopupThemeScrollItem::CBBtn() {
    if (!isOpen()) return;
    GameRoot& root = gameRoot();
    root.fnViewChangeStateChange();
    GameSound::getShareGameSound().fnPlaySoundEffect(kButtonSound);
    popups().fnThemePopupUpdate(theme_.index);
    userData().fnNewOpenRedDotAtThemeTouch(&theme_);
    // A tap on the theme in use has by now refreshed the list and registered the touch, but there
    // is no screen to change.
    if (theme_.index == userData().getAquariumTheme()) return;

    // The old view goes before the theme changes, and the new one is created after, so it finds
    // the new theme stored. Closing the list comes last because this row belongs to it.
    root.fnViewChangeDestroy();
    userData().fnAuariumThemeChange(theme_.index);
    root.fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_CHANGE);
    popups().fnClosePopup(ePOPUP_NUMBER_THEME);
}

}  // namespace shoalkin
