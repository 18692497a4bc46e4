#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/core/data/DecoRecord.h"
#include "game/core/data/FishRecord.h"
#include "game/core/data/Kinds.h"
#include "game/core/data/ThemeRecord.h"

// The rows of the data tables. `GameData` owns them, and a pointer to one stays good until `GameData` is destroyed.
// Titles and names are ids of the language table.
namespace shoalkin {

struct tagEVENTINFO {
    static constexpr int kEventCoinType = 1;

    int index = 0;
    std::int64_t start = 0;  // Seconds since the epoch.
    std::int64_t end = 0;
    int type = 0;
};

// The offer to play on after the moves have run out `loseCount` times.
struct tagReplayData {
    int loseCount = 0;
    int jewelry = 0;
    std::array<int, 3> items{};  // Rockets, bombs and rainbows.
};

// One product of the goods shop.
struct tagInAppItemInfo {
    // Indexes of `Items`.
    enum Item { Jewels, Item3, Item2, Item1, Booster3, Booster2, Booster1, FreeHeartSeconds, ItemCount };

    int Index = 0;
    int SortIndex = 0;
    int TitleName = 0;
    Color TitleColor;
    std::string TexturePath;
    std::string BackPath;
    bool IsPreView = false;
    bool IsBig = false;
    std::array<int, ItemCount> Items{};
};

struct tagPUZZLEGAMEINFO {
    eGAME_NAME index = eGAME_NAME_PUZZLE;
    int sortIndex = 0;
    int stageTotalCount = 0;
    int puzzleName = 0;
    int limitLevel = 0;
    int startLimitLevel = 0;
    int openCoin = 0;
    bool opened = false;
    bool useGame = false;
    std::vector<int> limitPuzzle;  // The games whose clears count toward `limitLevel`.
    std::string puzzleIcon;
};

struct tagLEVELINFO {
    int level = 0;
    int exp = 0;  // Where the level's band of experience begins.
    int coin = 0;
};

struct tagPUZZLECLEARCOINVALUE {
    int stageMin = 0;
    int stageMax = 0;
    int coinValue = 0;
};

struct tagPUZZLEHARDINFO {
    eGAME_NAME game = eGAME_NAME_PUZZLE;
    int stage = 0;
    int value = 0;
};

enum class AttendanceReward {
    None,
    Jewels,
    Fish,
    Deco,
    ThemeDeco,
    Booster1,
    Booster2,
    Booster3,
    Item1,
    Item2,
    Item3,
    Bundle,
};

// One day of the attendance calendar.
struct tagATTENDANCEDATA {
    int day = 0;
    int coin = 0;                // Jewels, despite the name.
    int item = 0;                // How many, for a reward of one booster or item.
    std::array<int, 6> items{};  // A bundle: items 3, 2, 1, then boosters 3, 2, 1.
    tagAQUARIUMFISHDATA* fish = nullptr;
    tagAQUARIUMDECODATA* deco = nullptr;
    tagTHEMEFIXINGDECO* themeDeco = nullptr;
    eAQUARIUM_COLOR_KIND color = eAQUARIUM_COLOR_KIND_NONE;
    eAQUARIUM_FISH_SIZE_KIND size = eAQUARIUM_FISH_SIZE_KIND_NONE;
    AttendanceReward rewardKind = AttendanceReward::None;
};

// One step of an achievement.
struct tagACHIEVEMENTINFO {
    int kindSort = 0;
    int condition = 0;  // The progress that completes the step; for a fish set, the fish kind.
    int reward = 0;
    int titleIndex = 0;
    int textIndex = 0;
    std::string iconFileName;
};

struct tagACHIEVEMENTDATA {
    eACHIEVEMENT_TYPE kind = eACHIEVEMENT_TYPE_NONE;
    int uiSort = 0;
    int stepIndex = 0;
    std::vector<tagACHIEVEMENTINFO> steps;

    // The step the player works on; null once all are claimed.
    const tagACHIEVEMENTINFO* currentStep() const;
    // Moves on to the next step and stores that.
    void advanceStep();
    // The settings key of the step reached.
    static std::string stepKey(int kind);
};

// An achievement of the host's games service.
struct tagMARKETACHIEVEMENTDATA {
    int index = 0;
    int subKind = 0;
    int condition = 0;
    eMARKET_ACHIEVEMENT_KIND kind = eMARKET_ACHIEVEMENT_KIND_NONE;
    std::string identifier;
    bool unlocked = false;
};

// One sector of the roulette wheel.
struct tagROULETTE_DATA {
    eROULETTE_REWARD_TYPE rewardType = eROULETTE_REWARD_TYPE_NONE;
    int index = 0;
    int rewardValue = 0;
    int percent = 0;  // A running total: the sector covers the draws above the previous row's value, up to this.
    bool isTime = false;
    float scale = 0.f;
    std::string rewardImage;
};

struct tagCREATUREEVENTDATA {
    static constexpr int kFishType = 1;

    int creatureType = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int creatureNumber = 0;
};

// Where a news entry's button leads.
enum class NewsType { None, Fish, Deco, EventCreatures, Themes };

struct tagNEWSDATA {
    NewsType type = NewsType::None;
    int titleIndex = 0;
    std::string icon;
    bool plist = false;  // The icon is a sheet frame, not a file.
    int version = 0;
};

}  // namespace shoalkin
