/*
 * Fills a creature card for a fish and opens the purchase popup on a tap. Ordinary and daily fish
 * part ways throughout: an ordinary one has a padlock, a price and a stage to reach, while a daily
 * one has none of the three barriers to a tap and shows a note when out of stock. The constructor
 * adds the parts, fnUpdate picks the look, and CBBtn leads through the gates to openPurchase.
 * Stock is read only at construction, so a changed count needs a new card.
 */
#include "game/aquarium_screen/shop/GameAquariumUITapFishSlot.h"

#include "game/aquarium/CreatureAssets.h"
#include "game/aquarium/FishBase.h"
#include "game/aquarium_screen/AquariumTexts.h"
#include "game/aquarium_screen/Progress.h"
#include "game/aquarium_screen/ShopLook.h"
#include "game/aquarium_screen/shop/CreatureTrade.h"
#include "game/core/data/GameData.h"
#include "game/core/data/Saturate.h"
#include "game/core/services/GameSound.h"
#include "game/ui/GameLabelMgr.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {
namespace {

// The first fish that the stages unlock, to which a guide leads the player.
constexpr int kGuidedSortIndex = 2;
constexpr Size kIconRoom{111.f, 111.f};

std::string iconPathOf(const tagAQUARIUMFISHDATA& fish) {
    return fishIconPath(fish, kShopFishColor, fish.only ? eAQUARIUM_FISH_SIZE_KIND_M : eAQUARIUM_FISH_SIZE_KIND_L);
}

int stockOf(const tagAQUARIUMFISHDATA& fish) {
    int stock = 0;
    for (const auto& cell : fish.cells) {
        // Other colours are left out because the shop places fish from stock only in this one.
        if (cell.color == kShopFishColor) stock = saturatedSum(stock, cell.inventory);
    }
    return stock;
}

}  // namespace

bool GameAquariumUITapFishSlot::isListed(const tagAQUARIUMFISHDATA* fish) {
    return fish && (fish->daily == 0 || fish->isOwned());
}

GameAquariumUITapFishSlot::GameAquariumUITapFishSlot(tagAQUARIUMFISHDATA& fish)
    : CreatureSlot(iconPathOf(fish), "Tag_Fish"), fish_(fish) {
    // The record's scale multiplies the fitted one, so it is relative to the 111 by 111 room and
    // not to the image's own size.
    icon().setScale(fish.iconScale * scaleToFit(icon(), kIconRoom));
    if (fish.kind == kTutorialFishKind && tutorial().getTutorialNum() != eTUTORIAL_NUM_FINISH)
        tutorial().setTarget(TutorialTarget::AquariumFishSlotBtn, &icon());
    addUnlockPanel();
    addPriceOrStock();
    if (fish.daily == 0) addLock();
}

void GameAquariumUITapFishSlot::fnUpdate() {
    if (fish_.daily != 0) {
        // A daily card never goes through showOpen or showLocked, so its note or stock stays
        // visible. The panel gets unlockStage itself, not a remainder.
        fish_.isOwned() ? hideUnlockPanel() : showStagesToGo(fish_.unlockStage);
    } else if (stagesCleared() >= fish_.unlockStage) {
        userData().fnNewOpenRedDotAtFishOpen(&fish_, redDot());
        showOpen();
    } else {
        showLocked(fish_.unlockStage - userData().fnGetGameClearCount(fish_.unlockGame));
    }
    fnDestroyArrow();
    showGuideArrowIfDue();
}

void GameAquariumUITapFishSlot::CBBtn(Button& sender, TouchPhase phase) {
    if (phase == TouchPhase::Ended) {
        // Only the tutorial's own fish names a step to the gates; the other cards pass none.
        const eTUTORIAL_NUM step = fish_.kind == kTutorialFishKind ? eTUTORIAL_NUM_STEP_03 : eTUTORIAL_NUM_NONE;
        if (passesGates(*this, {.tutorialStep = step, .noGuide = true})) {
            // Unlike on a decoration's card, the arrow stays when the gates refuse the tap.
            fnDestroyArrow();
            if (fish_.daily != 0 || isStageReached(fish_)) openPurchase();
        }
    }
    // Runs for every phase and after a refused tap too, so that the scaling sees the end of each
    // touch it saw begin.
    GameButtonMgr::fnChildrenScale(&sender, phase, {.keepButtonsAndEffects = true});
}

void GameAquariumUITapFishSlot::openPurchase() {
    userData().fnNewOpenRedDotAtFishTouch(&fish_, true);
    GameSound::getShareGameSound().fnPlaySoundEffect(kButtonSound);
    popups().fnGamePopupBuyFish(&fish_, false);
}

void GameAquariumUITapFishSlot::addPriceOrStock() {
    // Stock comes first because a fish in stock is placed for free, so a price would mislead. The
    // note is left for a daily fish with no stock, which has no price to show.
    if (const int stock = stockOf(fish_); stock > 0) return addStock(stock, kStockColor);
    if (fish_.daily == 0) return addPrice(listedPrice(fish_), fish_.event == tagAQUARIUMFISHDATA::kEventFish);
    addNote(textOf(text_id::aquarium::kDailyGift), GameLabelMgr::fnCheckSameLanguage("en") ? 20.f : 28.f, kStockColor);
}

void GameAquariumUITapFishSlot::showGuideArrowIfDue() {
    if (fish_.sortIndex != kGuidedSortIndex || !guides().getFirstFishIndecator()) return;
    // When the lookup finds no fish the flag stays set, so a later fnUpdate can still bring the
    // arrow.
    if (!gameData().fnFindAquariumFishDataAtSortIndexAndOpen(kGuidedSortIndex, false)) return;
    guides().setFirstFishIndecator(false);
    pointAtIcon({.side = ArrowSide::Above, .globalZ = 0.f, .blinkGlobalZ = 0.f});
}

}  // namespace shoalkin
