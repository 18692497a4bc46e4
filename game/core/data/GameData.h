#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/core/data/Records.h"

namespace shoalkin {

// The holder of every data table and of the current language's texts. Most tables are read by the first lookup that
// needs them; a missing file leaves its table empty, and the lookups then answer null, nothing or 0.
//
// Loading a cloud copy destroys the holder and with it every row, so nothing that survives one may keep a pointer.
class GameData {
public:
    using tagInAppItemInfo = shoalkin::tagInAppItemInfo;
    using Fish = tagAQUARIUMFISHDATA;
    using Deco = tagAQUARIUMDECODATA;
    using Theme = tagAQUARIUMBGDATA;

    // What `fnAquariumFishDataSize` counts.
    static constexpr int kAllFish = 0;
    static constexpr int kOrdinaryFish = 1;
    static constexpr int kEventFish = 2;

    static GameData& getShareGameData() { return singleton<GameData>(); }
    static void fnClassDestroy() { destroySingleton<GameData>(); }

    GameData();
    ~GameData();

    // Texts. An id without a text in the current language gives an empty one.
    std::string fnFindLanguageByIndex(int id);
    const std::string& currentLanguage() const;
    void fnChangeLanguage(const std::string& code);
    void fnReadLanguageData();

    // The stage on which a feature opens. One that the table lacks never does.
    int unlockLevel(Feature feature) const;
    std::vector<const tagEVENTINFO*> fnGetCurrentEventInfo() const;
    const std::vector<tagReplayData>& replayOffers() const;
    // The goods shop's products by their sort index.
    const std::map<int, tagInAppItemInfo>& shopProducts() const;
    const tagInAppItemInfo* fnGetShopDataAtIndex(int index);

    // The names that asset paths are built from; empty for an unknown value.
    static std::string fnGetAquariumColorName(eAQUARIUM_COLOR_KIND color);
    static std::string fnGetFishSizeName(eAQUARIUM_FISH_SIZE_KIND size);
    static std::string fnGetAquariumFishAnimationName(eFISH_ANIMATION animation);

    // Fish.
    std::vector<Fish*> allFish();
    Fish* fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND kind);
    Fish* fnFindAquariumFishDataAtSortIndex(int sortIndex);
    Fish* fnFindAquariumEventFishDataAtSortIndex(int sortIndex);
    // The creature list's fish at `position`, from 1: the open ones first, then the locked.
    Fish* fnFindAquariumFishDataAtSortIndexAndOpen(int position, bool includeLocked);
    // The fish not yet owned that exactly this many clears unlock.
    std::vector<Fish*> fnFindAquariumFishDataAtLevel(eGAME_NAME game, int stage);
    Fish* fnFIndNextOpenAquariumFishData(eGAME_NAME game, int stage);
    int fnAquariumFishDataSize(int type);
    // The fish that are still locked and not owned.
    std::vector<Fish*> fnFishNotBoughtYet();

    // Decorations.
    std::vector<Deco*> allDecos();
    Deco* fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND kind);
    Deco* fnFindAquariumDecoDataAtSortIndex(int sortIndex);
    Deco* fnFindAquariumDecoDataAtSortIndexAndOpen(int position, bool includeLocked);
    std::vector<Deco*> fnFindAquariumDecoDataAtLevel(eGAME_NAME game, int stage);
    Deco* fnFIndNextOpenAquariumDecoData(eGAME_NAME game, int stage, int totalClears);
    int fnAquariumDecoDataSize();
    // The decorations that are unlocked and not owned.
    std::vector<Deco*> fnDecoNotBoughtYet();

    // Themes and the decorations fixed to their backgrounds.
    Theme* fnFindAquariumBGDataAtIndex(eAQUARIUM_THEME theme);
    std::vector<Theme*> fnGetAquariumThemeData();
    tagTHEMEFIXINGDECO* fnFInddThemeFixingDecoAtIndex(int index);
    void fnThemeFixingDecoCreate(std::string_view parentFileName, Node* parent);
    void fnThemeFixingDecoShow(int index);
    void fnThemeFixingDecoImgDestroy();

    // The tank's save strings. Loading adds to the placed creatures, so it is done once, on fresh rows.
    std::string fnCreateFIshSaveData() const;
    void fnLoadFishSaveData(std::string_view text);
    std::string fnCreateDecoSaveData() const;
    void fnLoadDecoSaveData(std::string_view text);
    // Put the creatures placed in the current theme into the tank.
    void fnAquariumInFish();
    void fnAquariumDeco();

    // Puzzle games, levels and coin values.
    const tagPUZZLEGAMEINFO* fnFindPuzzleGameInfoAtIndex(eGAME_NAME game);
    const tagPUZZLEGAMEINFO* fnFindPuzzleGameInfoAtSortIndex(int sortIndex);
    const tagPUZZLEGAMEINFO* fnFindPuzzleGameNextGame(eGAME_NAME game);
    int fnPuzzleGameInfoDataCount();
    const tagPUZZLEHARDINFO* fnGetPuzzleHardInfo(eGAME_NAME game, int stage);
    int fnCurrentLevel(int experience);
    int fnPuzzleClearCoinValueAtStageNumber(int stageCount);
    int fnTreasureBoxRewardADSCoinVlew();

    // The week that `day` falls in. Past the calendar's end, its last five weeks.
    std::vector<const tagATTENDANCEDATA*> fnGetAttendaceData(int day);

    // The game's own achievements.
    void fnAchievementRead();
    std::vector<tagACHIEVEMENTDATA*> fnGetAchievementData();
    int fnGatAchievementCount(eACHIEVEMENT_TYPE kind);
    eACHIEVEMENT_TYPE getAchievementRewardInfo() const { return achievementRewardInfo_; }
    void setAchievementRewardInfo(eACHIEVEMENT_TYPE kind) { achievementRewardInfo_ = kind; }

    // The games service's achievements. The host lists those it already holds, joined by "#".
    void fnMarketAchievementSetting(std::string_view unlockedIdentifiers);
    void fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND kind);

    // The roulette wheel. Sectors count from 1.
    const tagROULETTE_DATA* fnGetRouletteRewardImgFileName(int sector);
    const tagROULETTE_DATA* fnRouletteRandonRewardInfo();
    int Get_RouletteValue(eROULETTE_REWARD_TYPE type);

    // The creature of the week.
    void fnSetCurrentEventInfo();
    bool fnCurrentEventCheck(const Fish* fish) const;

    std::vector<const tagNEWSDATA*> fnGetNewsData();
    int fnGetNewsVersion();

private:
    struct Tables;

    std::unique_ptr<Tables> tables_;
    eACHIEVEMENT_TYPE achievementRewardInfo_ = eACHIEVEMENT_TYPE_NONE;
};

inline GameData& gameData() {
    return GameData::getShareGameData();
}

}  // namespace shoalkin
