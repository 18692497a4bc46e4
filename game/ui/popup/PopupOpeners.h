#pragma once

// One operation for each popup that can be shown, which is the only way to show one. An opener does
// nothing while its popup is on top or is closing. Where it takes arguments, the comment names the
// struct in which the popup receives them.

#include <string>

#include "game/ui/PopupArgs.h"
#include "game/ui/popup/PopupLayer.h"

namespace shoalkin {

class PopupOpeners : public PopupLayer {
public:
    using tagOpenInfo = shoalkin::tagOpenInfo;

    // MessageArgs. A message box that is on top has its texts replaced.
    void fnOneBtnMessagePopupShow(const std::string& title, const std::string& text, float curtainOpacity = 127.5f,
                                  bool offersClose = false);
    void fnGamePopupTextPopup(const std::string& title, const std::string& text);

    // Around a level.
    void fnGamePopupStartInfo();
    void fnGamePopupHeartFull() { open(ePOPUP_NUMBER_HEART_FULL); }
    void fnGamePopupHeartLack() { open(ePOPUP_NUMBER_HEART_LACK); }
    void fnGamePopupHeartInf() { open(ePOPUP_NUMBER_HEART_INF); }
    void fnGamePopupFreeBooster() { open(ePOPUP_NUMBER_FREE_BOOSTER); }
    void fnGamePopupMissionInfo() { open(ePOPUP_NUMBER_MISSION_INFO); }
    void fnGamePopupTutorial() { open(ePOPUP_NUMBER_TUTORIAL); }
    void fnGamePopupBubbleLack() { open(ePOPUP_NUMBER_BUBBLE_LACK); }
    void fnGamePopupGiveUp() { open(ePOPUP_NUMBER_GIVE_UP); }
    void fnGamePopupResult() { open(ePOPUP_NUMBER_RESULT); }
    void fnGamePopupPresent() { open(ePOPUP_NUMBER_PRESENT); }
    void fnGamePopupPresentGiveUp() { open(ePOPUP_NUMBER_PRESENT_GIVE_UP); }
    void fnGamePopupFail(int loseCount);          // FailArgs
    void fnGamePopupPresentFail(int loseCount);   // FailArgs
    void fnGamePopupBuyInGameItem(int item);      // ItemOfferArgs
    void fnGamePopupBuyBoosterItem(int booster);  // ItemOfferArgs

    // The aquarium. Those that take a fish and a decoration open only when exactly one is given.
    void fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN tab, bool flag);                // CreatureListArgs
    void fnGamePopupBuyFish(tagAQUARIUMFISHDATA* fish, bool fromList);                       // CreatureKindArgs
    void fnGamePopupBuyDeco(tagAQUARIUMDECODATA* deco, bool fromList);                       // CreatureKindArgs
    void fnGoToInvenPopupView(Node* fish, Node* deco);                                       // TankCreatureArgs
    void fnGamePopupSellCreature(Node* fish, Node* deco, eWHERE_SELL_CREATURE where);        // TankCreatureArgs
    void fnGamePopupCreatureComplete(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco);  // CreatureKindArgs
    void fnGamePopupLockCreature(const LockCreatureArgs& args);
    void fnGamePopupCongrats(const std::string& name, bool countdown);  // CongratsArgs
    void fnThemePopup();                                                // ThemeArgs
    void fnGamePopupThemeUnlockInfo(tagAQUARIUMBGDATA* theme);          // ThemeUnlockArgs
    void fnGamePopupTreasureBoxResult(int coins);                       // TreasureArgs
    void fnGamePopupTreasureBox() { open(ePOPUP_NUMBER_TREASURE_BOX); }
    void fnGamePopupAquariumOverLimit() { open(ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT); }
    void fnGamePopupCreatureOverLimit() { open(ePOPUP_NUMBER_CREATURE_OVER_LIMIT); }
    void fnGamePopupLackOfCoin() { open(ePOPUP_NUMBER_LACK_OF_COIN); }
    void fnGamePopupTutorialSkip() { open(ePOPUP_NUMBER_TUTORIAL_SKIP); }

    // Settings, rewards and the shop.
    void fnOptionPopupView();
    void fnGamePopupTerms();
    void fnGamePopupAttendance();
    void fnGamePopupRoulette();
    void fnGamePopupCloudSaveLoad(eCLOUD_SAVE_LOAD kind);  // CloudArgs
    void fnGamePopupEventInfo(const tagEVENTINFO* event);  // EventArgs
    void fnGamePopupLackOfEventCoin(const CreatureKindArgs& wanted);
    void fnGamePopupLanguageChange() { open(ePOPUP_NUMBER_LANGUAGE_CHANGE); }
    void fnGamePopupGooglePlay() { open(ePOPUP_NUMBER_GOOGLE_PLAY); }
    void fnGamePopupExit() { open(ePOPUP_NUMBER_EXIT); }
    void fnGamePopupAchievement() { open(ePOPUP_NUMBER_ACHIEVEMENT); }
    void fnGamePopupNews() { open(ePOPUP_NUMBER_NEWS); }
    void fnGamePopupAquaRoulette() { open(ePOPUP_NUMBER_AQUA_ROULETTE); }
    void fnGamePopupCoin() { open(ePOPUP_NUMBER_COIN); }
    void fnGamePopupAfterPay() { open(ePOPUP_NUMBER_AFTER_PAY); }
    void fnGamePopupInAppShop() { open(ePOPUP_NUMBER_IN_APP_SHOP); }
    void fnGamePopupFirstPackage() { open(ePOPUP_NUMBER_FIRST_PACKAGE); }
    // These two ask the host for the support e-mail and show no popup.
    void fnGamePopupReview();
    void fnGamePopupOpinion();

    // For tools: opens a popup that takes no arguments, without any extra step of its own opener.
    void openByNumber(ePOPUP_NUMBER number) { open(number); }

    // Refreshes the creature list and the theme list, whose rows keep the HUD's red dots, and builds
    // them hidden if need be.
    void fnAquariumRedDotUpdate();
    void fnThemePopupUpdate(eAQUARIUM_THEME theme);
    void fnCreatureListRelease() { fnReleasePopup(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST); }
    int get_Current_CreatureListType() const;
    // Where the creature list opens the next time, and only then.
    tagOpenInfo getOpenInfo() const { return openInfo_; }
    void setOpenInfo(tagOpenInfo info) { openInfo_ = info; }

private:
    void openPurchase(ePOPUP_NUMBER number, const CreatureKindArgs& creature, bool fromList);
    GamePopupBase* findOrBuildHidden(ePOPUP_NUMBER number, const std::any& args);

    tagOpenInfo openInfo_;
};

}  // namespace shoalkin
