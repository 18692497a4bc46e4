/*
 * Looks up the tank in `RunState` for each request and passes the request on, or drops it without
 * a word. Three look-ups decide how strict that is: one wants the aquarium state, one also accepts
 * the title, and one asks only that a tank exist. No pointer is kept, so the tank may be removed
 * or rebuilt between calls. Without a suitable tank, requests that return something give false, 0
 * or null.
 */
#include "game/core/app/TankForwarder.h"

#include "game/aquarium/Aquarium.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"

namespace shoalkin {
namespace {

// Can be non-null while the board is on show, because `StateMachine` does not remove the tank on
// the way there.
Aquarium* anyTank() {
    return runState().getAquarium();
}

// Null during a covered change even if a tank exists, since the state is then one of the
// in-between ones.
Aquarium* tankInPlay() {
    return runState().geteGameState() == eGAME_STATE_AQUARIUM ? anyTank() : nullptr;
}

// The title counts because its tank is built, and filled with the saved creatures, after that
// state has been recorded.
Aquarium* tankOnShow() {
    return runState().geteGameState() == eGAME_STATE_TITLE ? anyTank() : tankInPlay();
}

}  // namespace

bool TankForwarder::fnFishLoading(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size,
                                  eWHERE_ADD_CREATURE where) {
    Aquarium* tank = tankOnShow();
    // False means either that there was no tank to ask or that the tank itself answered false.
    return tank && tank->fnFishLoading(fish, color, size, where);
}

bool TankForwarder::fnDecoLoading(tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND color, Vec2 position,
                                  eWHERE_ADD_CREATURE where) {
    Aquarium* tank = tankOnShow();
    return tank && tank->fnDecoLoading(deco, color, position, where);
}

void TankForwarder::fnFishFeeding(Button* feedButton) {
    if (Aquarium* tank = tankInPlay()) tank->fnFishFeeding(feedButton);
}

FishBase* TankForwarder::fnFindFish(const tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND color,
                                    eAQUARIUM_FISH_SIZE_KIND size) {
    Aquarium* tank = tankInPlay();
    return tank ? tank->fnFindFish(fish, color, size) : nullptr;
}

void TankForwarder::fnEMotionListSetting(eMOTION_LIST mood) {
    if (Aquarium* tank = tankInPlay()) tank->fnEMotionListSetting(mood);
}

int TankForwarder::fnFishCount() {
    return anyTank() ? anyTank()->fnFishCount() : 0;
}

DecoBase* TankForwarder::fnGuideDeco() {
    return anyTank() ? anyTank()->fnGuideDeco() : nullptr;
}

void TankForwarder::fnFishGotoInven(FishBase* fish) {
    if (Aquarium* tank = anyTank()) tank->fnFishGotoInvenAction(fish);
}

void TankForwarder::fnDecoGotoInven(DecoBase* deco) {
    if (Aquarium* tank = anyTank()) tank->fnDecoGotoInven(deco);
}

void TankForwarder::Sell_Fish(FishBase* fish, eWHERE_SELL_CREATURE where) {
    if (Aquarium* tank = anyTank()) tank->Sell_Fish(fish, where);
}

void TankForwarder::Sell_Deco(DecoBase* deco, eWHERE_SELL_CREATURE where) {
    if (Aquarium* tank = anyTank()) tank->Sell_Deco(deco, where);
}

void TankForwarder::fnCreatureNameChange() {
    if (Aquarium* tank = anyTank()) tank->fnCreatureNameChange();
}

void TankForwarder::fnLowSpecificationOnOff() {
    // No on or off value is passed; the tank is told to apply the background effect for the
    // current theme again.
    if (Aquarium* tank = anyTank()) tank->fnBackGroundEffect(userData().getAquariumTheme());
}

void TankForwarder::hideCreatures() {
    if (Aquarium* tank = anyTank()) tank->hideAllCreatures();
}

bool TankForwarder::isZoomingIn() {
    // Any value but 0 counts as zooming in.
    return anyTank() && anyTank()->getZoominAction() != 0;
}

void TankForwarder::fnZoomInCameraNextStep() {
    if (Aquarium* tank = anyTank()) tank->fnZoomInCameraNextStep();
}

void TankForwarder::fnTreasureBoxConnectFishInit() {
    if (Aquarium* tank = anyTank()) tank->setTreasureBoxConnectFish(0);
}

bool TankForwarder::fnTreasureBoxOpenActionStart() {
    Aquarium* tank = anyTank();
    if (tank) tank->fnTreasureBoxOpenActionStart();
    // Tells whether there was a tank to take the request, not how the opening went.
    return tank != nullptr;
}

void TankForwarder::fnTreasureBoxNotOpenActionStart() {
    if (Aquarium* tank = anyTank()) tank->fnTreasureBoxNotOpenAction();
}

}  // namespace shoalkin
