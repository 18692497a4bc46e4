#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "game/Port.h"
#include "game/core/data/Kinds.h"

namespace engine {
class Node;
}

// What the tables need from the layers above them.
namespace shoalkin {

struct tagAQUARIUMDECODATA;
struct tagAQUARIUMFISHDATA;

// The player's progress, which decides what is unlocked. `GameUserData` answers.
class PlayerProgress {
public:
    virtual int fnGetGameClearCount(eGAME_NAME game) const = 0;
    virtual int fnGetGameClearAllCount() const = 0;
    virtual eAQUARIUM_THEME getAquariumTheme() const = 0;
    virtual int getTreasureBoxOpenCount() const = 0;
    virtual int getFoodCount() const = 0;
    virtual int getRouletteCount() const = 0;
    virtual bool getisDoneBoosterItemTuto_3() const = 0;
    virtual void fnBeforeDisCountCreatureSameCheck(int year, int month, int day) = 0;

protected:
    ~PlayerProgress() = default;
};

// `GameJniHelper` answers.
class DataHost {
public:
    virtual std::string fnCurrentCountry() = 0;
    virtual void fnAchievementUnLock(const std::string& identifier) = 0;

protected:
    ~DataHost() = default;
};

// `GameLabelMgr` answers. It is told while `GameData` is being made, so it must not ask `GameData` in return.
class LanguageListener {
public:
    virtual void fnSetCurrentLanguage(const std::string& code) = 0;

protected:
    ~LanguageListener() = default;
};

// Puts creatures into the tank that is on show.
class TankLoader {
public:
    virtual bool fnFishLoading(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size,
                               eWHERE_ADD_CREATURE where) = 0;
    virtual bool fnDecoLoading(tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND color, Vec2 position,
                               eWHERE_ADD_CREATURE where) = 0;

protected:
    ~TankLoader() = default;
};

// Makes the pictures of theme-fixed decorations. The UI's factories answer.
class ThemeDecorArt {
public:
    // A sprite of that sheet frame without decorations of its own, or null.
    virtual Ref<Node> createPicture(const std::string& frameName) = 0;
    virtual void startRisingBubble(Node& bubble) = 0;
    // How far a picture that follows the display's density is lowered.
    virtual float densityOffset() const = 0;

protected:
    ~ThemeDecorArt() = default;
};

}  // namespace shoalkin
