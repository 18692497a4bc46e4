#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "game/core/services/TankAccess.h"

namespace shoalkin {

// The tank: the theme's background, the fish and the decorations. There is one at a time.
//
// A change of theme builds the next tank in the frame that removes this one, and a cloud load destroys the tables
// right after removing it, so what it has to hand back it hands back in `onExit`, not in its destructor.
class Aquarium : public Node {
public:
    // `runState().getAquarium()` already answers this tank, which is not yet in the scene.
    void fnInit() {}  // PENDING
    void fnTick(float) {}  // PENDING
    void fnBackGroundEffect(eAQUARIUM_THEME) {}  // PENDING
    // Makes every fish and decoration visible.
    void showAllCreatures() {}  // PENDING
    void hideAllCreatures() {}  // PENDING

    bool onTouchBegan(const Touch&) { return true; }  // PENDING
    void onTouchMoved(const Touch&) {}  // PENDING
    void onTouchEnded(const Touch&) {}  // PENDING

    bool fnFishLoading(tagAQUARIUMFISHDATA*, eAQUARIUM_COLOR_KIND, eAQUARIUM_FISH_SIZE_KIND, eWHERE_ADD_CREATURE) { return false; }  // PENDING
    bool fnDecoLoading(tagAQUARIUMDECODATA*, eAQUARIUM_COLOR_KIND, Vec2, eWHERE_ADD_CREATURE) { return false; }  // PENDING
    FishBase* fnFindFish(const tagAQUARIUMFISHDATA*, eAQUARIUM_COLOR_KIND, eAQUARIUM_FISH_SIZE_KIND) { return nullptr; }  // PENDING
    int fnFishCount() const { return 0; }  // PENDING
    DecoBase* fnGuideDeco() { return nullptr; }  // PENDING
    void fnFishGotoInvenAction(FishBase*) {}  // PENDING
    void fnDecoGotoInven(DecoBase*) {}  // PENDING
    void Sell_Fish(FishBase*, eWHERE_SELL_CREATURE) {}  // PENDING
    void Sell_Deco(DecoBase*, eWHERE_SELL_CREATURE) {}  // PENDING
    void fnCreatureNameChange() {}  // PENDING

    void fnFishFeeding(Button*) {}  // PENDING
    void fnEMotionListSetting(eMOTION_LIST) {}  // PENDING
    int getZoominAction() const { return 0; }  // PENDING
    void fnZoomInCameraNextStep() {}  // PENDING

    void setTreasureBoxConnectFish(int) {}  // PENDING
    void fnTreasureBoxOpenActionStart() {}  // PENDING
    void fnTreasureBoxNotOpenAction() {}  // PENDING
};

} // namespace shoalkin
