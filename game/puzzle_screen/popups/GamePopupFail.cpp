/*
 * Lays out the play-on offer according to two conditions: whether an offer could be made for this
 * loss count, and whether the saved ad flag is set. Paying runs through CBOkBtn, which hands the
 * places of the bonus pictures to the offer before the game resumes; the ad route comes back
 * through fnCompleteWatchRewardADS. Closing either turns off to the gift warning or clears the
 * board and opens the start popup. The tiles and the offer's specials are tied together by index
 * in bonusIcons_, so the order of drawing matters.
 */
#include "game/puzzle_screen/popups/GamePopupFail.h"

#include <algorithm>

#include "game/board/PuzzlePlay.h"
#include "game/core/host/GameADSMgr.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/puzzle_screen/Level.h"
#include "game/puzzle_screen/PuzzleTexts.h"
#include "game/puzzle_screen/missions/MissionStrip.h"
#include "game/puzzle_screen/popups/LevelPopupLook.h"
#include "game/puzzle_screen/popups/RuledCaption.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Texts.h"
#include "game/ui/popup/GiveWay.h"
#include "game/ui/widgets/CurrencyBar.h"

namespace shoalkin {

namespace {

constexpr Color kTileTint{255, 240, 220};
constexpr float kMovesTileScale = 58.f / 67.f;
constexpr float kBonusTileScale = 0.5f;
constexpr float kBonusPictureScale = 1.6f;
constexpr float kOfferRow = 0.39f;
constexpr float kUpperBonusRow = 0.45f;
constexpr float kLowerBonusRow = 0.31f;

// Across the panel, plus `shift` units.
struct OfferColumns {
    // Used in place of the other columns when the offer has no specials, as the moves tile then
    // stands without a plus sign or partner.
    float movesAlone;
    float moves;
    float plus;
    float bonus;
    float shift;
};
constexpr OfferColumns kBesideAd{kLeftOfTwo, 0.2f, 0.32f, 0.4f, 0.f};
constexpr OfferColumns kOnItsOwn{0.5f, 0.38f, 0.5f, 0.58f, 25.f};

}  // namespace

void GamePopupFail::fnInit() {
    offer_ = PlayOnOffer::make(args<FailArgs>().loseCount);
    fnCreatePopupBase(textOf(text_id::kOutOfMovesTitle), kTallFrame);
    if (!PopupInBG) return;

    const bool withAd = userData().LoadToFile_AdsRePlay();
    const Size panel = PopupInBG->contentSize();
    addButtons(withAd);
    if (withAd) addRule(*PopupInBG, panel.at(0.5f, 0.4f), {2.f, 106.f}, {173, 202, 229});
    addLabel(*PopupInBG, textOf(text_id::kPlayOnOffer), panel.at(0.5f, 0.575f),
             {.size = GameLabelMgr::fnCheckSameLanguage("ja") ? 25.f : 30.f,
              .color = {74, 148, 202},
              .maxWidth = panel.width - 40.f});
    // Without the mission report neither the tiles nor the jewel bar are built, so jewelBar_ stays
    // null and bonusIcons_ empty; fnTick and CBOkBtn both cope with that.
    if (!addMissionReport(*PopupInBG, MissionStrip::OpenTarget::ShowsCount)) return;

    if (offer_) addJewelOffer(withAd);
    if (withAd) addMovesTile(panel.at(kRightOfTwo, kOfferRow));
    CornerBar = jewelBar_ = &addJewelBar(*this);
}

void GamePopupFail::addButtons(bool withAd) {
    const std::string caption = textOf(text_id::kPlayOn);
    fnOneBtnBGCreate(caption, withAd ? kGreenButton.narrow() : kGreenButton,
                     offer_ ? std::to_string(offer_->getPassJewelry()) : "");
    // With no offer there is no price to show, and the jewel button is hidden rather than left
    // out, so the code below can still place and bind it.
    OKBtn->setVisible(offer_.has_value());
    if (withAd) {
        fnADSBtnCreate(caption, kAdButton.narrow());
        OKBtn->setPositionX(PopupInBG->width() * kLeftOfTwo);
        ADSBtn->setPositionX(PopupInBG->width() * kRightOfTwo);
    }
    bindButton(CloseBtn, [this] { CBCloseBtn(); });
    bindButton(OKBtn, [this] { CBOkBtn(); }, {.sound = kSilent});
    bindButton(ADSBtn, [] { GameADSMgr::getShareGameADSMgr().fnWatchRewardADS(ePOPUP_NUMBER_FAIL); },
               {.sound = kSilent});
}

void GamePopupFail::addJewelOffer(bool withAd) {
    using enum BonusSpecial::Kind;
    const OfferColumns& columns = withAd ? kBesideAd : kOnItsOwn;
    const Size panel = PopupInBG->contentSize();
    if (offer_->bonus().empty()) return addMovesTile(panel.at(columns.movesAlone, kOfferRow));

    const auto at = [&](float across, float up) { return panel.at(across, up) + Vec2{columns.shift, 0.f}; };
    addMovesTile(at(columns.moves, kOfferRow));
    addFrame(*PopupInBG, "ico_plus.png", at(columns.plus, kOfferRow));

    // Two rows are needed only when a rainbow meets a rocket or bomb: one bomb and one rainbow go
    // to 0.45 and 0.31, while a rainbow alone sits at 0.39, level with the moves tile.
    const bool twoRows = countOf(Rainbow) > 0 && countOf(Rocket) + countOf(Bomb) > 0;
    const Vec2 bombPlace = at(columns.bonus, twoRows ? kUpperBonusRow : kOfferRow);
    // A rocket moves 68 units right if a bomb shares its row. These three calls fill bonusIcons_
    // as rockets, bombs, rainbows, and the offer's list has to follow the same order, because
    // CBOkBtn pairs the two by index.
    addBonusTile(Rocket, bombPlace + Vec2{countOf(Bomb) > 0 ? 68.f : 0.f, 0.f});
    addBonusTile(Bomb, bombPlace);
    addBonusTile(Rainbow, at(columns.bonus, twoRows ? kLowerBonusRow : kOfferRow));
}

void GamePopupFail::addMovesTile(Vec2 position) {
    addTile(*PopupInBG, "playon_icon.png", position,
            {.tint = kTileTint, .scale = kMovesTileScale, .pictureScale = 1.f / kMovesTileScale});
}

void GamePopupFail::addBonusTile(BonusSpecial::Kind kind, Vec2 position) {
    const int count = countOf(kind);
    if (count == 0) return;
    const float pictureScale = kBonusPictureScale * (kind == BonusSpecial::Rocket ? 0.6f : 1.f);
    const Tile tile = addTile(*PopupInBG, kind == BonusSpecial::Rainbow ? "icon_block_spe.png" : "icon_block_bomb.png",
                              position, {.tint = kTileTint, .scale = kBonusTileScale, .pictureScale = pictureScale});
    // One tile stands for several specials, so its picture is entered once per special: three
    // bombs give three equal pointers, and the indices keep step with the offer.
    bonusIcons_.insert(bonusIcons_.end(), count, &tile.picture);
}

int GamePopupFail::countOf(BonusSpecial::Kind kind) {
    return static_cast<int>(std::ranges::count(offer_->bonus(), kind, &BonusSpecial::kind));
}

void GamePopupFail::fnTick(float /*dt*/) {
    const int jewels = userData().fnUpdate_Jewelry();
    if (jewelBar_) jewelBar_->setAmount(jewels);
}

void GamePopupFail::Action_Restoration(bool show) {
    // A request to show the popup again is dropped while the jewel shop is open; hiding always
    // goes through.
    if (!show || !popups().fnPopupOpenCheckAtIndex(ePOPUP_NUMBER_IN_APP_SHOP)) GamePopupBase::Action_Restoration(show);
}

void GamePopupFail::CBOkBtn() {
    // If the payment does not go through, the popup stays open with its offer unchanged.
    if (!offer_ || !offer_->pay(*this)) return;
    // The specials start from where their pictures stand on the screen, so the positions are read
    // before the popup closes.
    for (std::size_t i = 0; i < bonusIcons_.size(); ++i) offer_->bonus()[i].from = bonusIcons_[i]->worldPosition();
    close();
    offer_->fnRePlayGame();
}

void GamePopupFail::fnCompleteWatchRewardADS() {
    close();
    // Clears the flag that fnInit reads, so the popup offers no further ad until the flag is set
    // again.
    userData().SaveToFile_AdsRePlay(false);
    PlayOnOffer::fnRePlayGameAds();
}

void GamePopupFail::CBCloseBtn() {
    runState().setPlayActionFlags(false, false);
    // This returns before the music and the board are touched, so the level is still intact while
    // the warning is up. The callback passes the same loss count on.
    if (level::isGiftAtStake()) {
        return giveWay(*this, [this] { popups().fnGamePopupPresentFail(args<FailArgs>().loseCount); });
    }
    level::stopMusic();
    close();
    if (PuzzlePlay* board = level::board()) board->ClearMap();
    if (PuzzleHud* hud = uiMgr().getGamePlayUI()) hud->setting_Mode(ePLAY_UI_MODE_EXIT);
    popups().fnGamePopupStartInfo();
}

}  // namespace shoalkin
