#pragma once

#include "engine/core/Geometry.h"
#include "game/Port.h"
#include "game/core/data/Kinds.h"

namespace engine {
class Button;
}

namespace shoalkin {

class DecoBase;
class FishBase;
struct tagAQUARIUMDECODATA;
struct tagAQUARIUMFISHDATA;

// A mood that the tank hands out to some of its fish.
enum eMOTION_LIST : int {
    eMOTION_LIST_NONE = 0,
    eMOTION_LIST_LOVE = 1,
    eMOTION_LIST_HUNGRY = 2,
    eMOTION_LIST_SLEEP = 3,
    eMOTION_LIST_WISH = 4,
    eMOTION_LIST_EXCITED = 5,
    eMOTION_LIST_TREASURE_BOX = 6,
    eMOTION_LIST_OPEN_INFO = 7,
};

// Reaches the current tank without holding it. Any of these may be called at any time: without a
// tank, or on a screen where it makes no sense, it does nothing and answers null, false or 0.
class TankAccess {
public:
    // On the title and the aquarium screen.
    virtual bool fnFishLoading(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size,
                               eWHERE_ADD_CREATURE where) = 0;
    virtual bool fnDecoLoading(tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND color, engine::Vec2 position,
                               eWHERE_ADD_CREATURE where) = 0;

    // On the aquarium screen.
    virtual void fnFishFeeding(engine::Button* feedButton) = 0;
    virtual FishBase* fnFindFish(const tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND color,
                                 eAQUARIUM_FISH_SIZE_KIND size) = 0;
    virtual void fnEMotionListSetting(eMOTION_LIST mood) = 0;

    // Whenever a tank exists.
    virtual int fnFishCount() = 0;
    virtual DecoBase* fnGuideDeco() = 0;
    virtual void fnFishGotoInven(FishBase* fish) = 0;
    virtual void fnDecoGotoInven(DecoBase* deco) = 0;
    virtual void Sell_Fish(FishBase* fish, eWHERE_SELL_CREATURE where) = 0;
    virtual void Sell_Deco(DecoBase* deco, eWHERE_SELL_CREATURE where) = 0;
    virtual void fnCreatureNameChange() = 0;
    virtual void fnLowSpecificationOnOff() = 0;
    virtual void hideCreatures() = 0;
    virtual bool isZoomingIn() = 0;
    virtual void fnZoomInCameraNextStep() = 0;
    virtual void fnTreasureBoxConnectFishInit() = 0;
    virtual bool fnTreasureBoxOpenActionStart() = 0;
    virtual void fnTreasureBoxNotOpenActionStart() = 0;

protected:
    ~TankAccess() = default;
};

inline TankAccess& tankAccess() {
    return port<TankAccess>();
}

}  // namespace shoalkin
