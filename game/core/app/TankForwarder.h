/*
 * Joins two ports in one class, and the wiring connects it to each of them. It has no fields, so
 * it does not matter which port a caller comes through. What does matter is the current state, and
 * the methods fall into three groups by how much they ask of it.
 */
#pragma once

#include "game/core/data/DataPorts.h"
#include "game/core/services/TankAccess.h"

namespace shoalkin {

// Passes requests on to the current tank, when there is one and the screen on show allows them.
class TankForwarder final : public TankAccess, public TankLoader {
public:
    // These two work in the title and aquarium states.
    bool fnFishLoading(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size,
                       eWHERE_ADD_CREATURE where) override;
    bool fnDecoLoading(tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND color, Vec2 position,
                       eWHERE_ADD_CREATURE where) override;

    // These three work in the aquarium state alone; otherwise feeding and mood do nothing, and the
    // search gives null.
    void fnFishFeeding(Button* feedButton) override;
    FishBase* fnFindFish(const tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND color,
                         eAQUARIUM_FISH_SIZE_KIND size) override;
    void fnEMotionListSetting(eMOTION_LIST mood) override;

    // From here on the state is not looked at, only whether a tank exists.
    int fnFishCount() override;
    DecoBase* fnGuideDeco() override;
    void fnFishGotoInven(FishBase* fish) override;
    void fnDecoGotoInven(DecoBase* deco) override;
    void Sell_Fish(FishBase* fish, eWHERE_SELL_CREATURE where) override;
    void Sell_Deco(DecoBase* deco, eWHERE_SELL_CREATURE where) override;
    void fnCreatureNameChange() override;
    void fnLowSpecificationOnOff() override;
    void hideCreatures() override;
    bool isZoomingIn() override;
    void fnZoomInCameraNextStep() override;
    void fnTreasureBoxConnectFishInit() override;
    bool fnTreasureBoxOpenActionStart() override;
    void fnTreasureBoxNotOpenActionStart() override;
};

}  // namespace shoalkin
