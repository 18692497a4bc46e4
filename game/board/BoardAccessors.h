// A board's state as the HUD, the popups and the guides read and change it. A setter has no other effect.
#pragma once

#include "game/board/rules/BoardState.h"

namespace shoalkin {

// Wraps one BoardState, held by value, and reaches into it for callers that should not know its
// layout. Counts of what stands on the board are asked of BoardState's own methods, while progress
// comes from its counters and the flags are plain fields. Values are stored as given, with no
// range check, so a caller must pass something the board's rules can use. The parts work on the
// same kind of record directly, so a value set here can be overwritten by the next build, removal
// or teardown.
class BoardAccessors {
public:
    // Hands out the live record. A reference kept from here sees every later change and is valid
    // only as long as this object.
    BoardState& state() { return state_; }
    const BoardState& state() const { return state_; }

    // Left out, the second argument asks for SPECIAL_BLOCK_TYPE_NONE, so a caller interested in a
    // special must name it.
    int getBlockCount(ENUM_BLOCK_TYPE kind, ENUM_SPECIAL_BLOCK_TYPE special = SPECIAL_BLOCK_TYPE_NONE) const {
        return state_.getBlockCount(kind, special);
    }
    int getIceBlockCount(ENUM_OBJECT_ICE kind) const { return state_.getIceBlockCount(kind); }
    int getUseBlockCount() const { return state_.getUseBlockCount(); }
    int getStatueCount(int sizeKind) const { return state_.getStatueCount(sizeKind); }
    // BoardBuilder::buildArea asks this question for BLOCK_TYPE_PINKBOX, and a result above zero
    // raises IsExistBush.
    int getBigBoxCount_at_BoxType(ENUM_BLOCK_TYPE type) const { return state_.getBigBoxCount_at_BoxType(type); }
    // Has no setter: BoardBuilder::FirstSetting_UseBlock derives the number from the map's header,
    // and MakeBlockSprite passes it to recipeFor whenever a block is made.
    int getBlockColorCount() const { return state_.BlockColorCount; }
    // Blocks of kind 1 to 7 that reached the HUD.
    int collected(int kind) const { return state_.counters.colour(kind).arrived; }
    // Above six seconds, the hint shows on the next frame of play.
    void setGamePlayTime(float seconds) { state_.GamePlayTime = seconds; }

    // Objects that reached the HUD, and with _After those still flying to it.
    int getBreakPetSnackCount() const { return state_.counters.BreakPetSnackCount.arrived; }
    // Writes the arrived half only. With 3 arrived and 2 flying, setting 0 leaves the 2 in flight,
    // so a full reset also needs the _After setter. The pairs below work alike. The HUD is not
    // told; BoardHost::recountMissions is what has it read the counters again.
    void setBreakPetSnackCount(int value) { state_.counters.BreakPetSnackCount.arrived = value; }
    int getBreakPetSnackCount_After() const { return state_.counters.BreakPetSnackCount.flying; }
    // Changes the number in flight without starting or stopping an icon on the screen, and without
    // moving anything over to the arrived count.
    void setBreakPetSnackCount_After(int value) { state_.counters.BreakPetSnackCount.flying = value; }
    int getBreakPinWheelCount() const { return state_.counters.BreakPinWheelCount.arrived; }
    void setBreakPinWheelCount(int value) { state_.counters.BreakPinWheelCount.arrived = value; }
    int getBreakPinWheelCount_After() const { return state_.counters.BreakPinWheelCount.flying; }
    void setBreakPinWheelCount_After(int value) { state_.counters.BreakPinWheelCount.flying = value; }
    int getBreakMailBoxCount() const { return state_.counters.BreakMailBoxCount.arrived; }
    void setBreakMailBoxCount(int value) { state_.counters.BreakMailBoxCount.arrived = value; }
    int getBreakMailBoxCount_After() const { return state_.counters.BreakMailBoxCount.flying; }
    void setBreakMailBoxCount_After(int value) { state_.counters.BreakMailBoxCount.flying = value; }
    int getBreakBirdCount() const { return state_.counters.BreakBirdCount.arrived; }
    void setBreakBirdCount(int value) { state_.counters.BreakBirdCount.arrived = value; }
    int getBreakBirdCount_After() const { return state_.counters.BreakBirdCount.flying; }
    void setBreakBirdCount_After(int value) { state_.counters.BreakBirdCount.flying = value; }
    int getBreakCoinCount() const { return state_.counters.BreakCoinCount.arrived; }
    void setBreakCoinCount(int value) { state_.counters.BreakCoinCount.arrived = value; }
    int getBreakCoinCount_After() const { return state_.counters.BreakCoinCount.flying; }
    void setBreakCoinCount_After(int value) { state_.counters.BreakCoinCount.flying = value; }
    int getBreakVaseCount() const { return state_.counters.BreakVaseCount.arrived; }
    void setBreakVaseCount(int value) { state_.counters.BreakVaseCount.arrived = value; }
    int getBreakVaseCount_After() const { return state_.counters.BreakVaseCount.flying; }
    void setBreakVaseCount_After(int value) { state_.counters.BreakVaseCount.flying = value; }
    int getBreakButterFly() const { return state_.counters.BreakButterFly.arrived; }
    void setBreakButterFly(int value) { state_.counters.BreakButterFly.arrived = value; }
    int getBreakButterFly_After() const { return state_.counters.BreakButterFly.flying; }
    void setBreakButterFly_After(int value) { state_.counters.BreakButterFly.flying = value; }
    // The suffix counts from 1 and the array from 0, so _1 reads entry 0 and _3 reads entry 2.
    // These three offer the arrived half alone; the flying half is reached through state().
    int getBreakDropObject_1() const { return state_.counters.BreakDropObject[0].arrived; }
    void setBreakDropObject_1(int value) { state_.counters.BreakDropObject[0].arrived = value; }
    int getBreakDropObject_2() const { return state_.counters.BreakDropObject[1].arrived; }
    void setBreakDropObject_2(int value) { state_.counters.BreakDropObject[1].arrived = value; }
    int getBreakDropObject_3() const { return state_.counters.BreakDropObject[2].arrived; }
    void setBreakDropObject_3(int value) { state_.counters.BreakDropObject[2].arrived = value; }
    // Despite its suffix this is a single counter, not an entry of an array.
    int getBreakBoxObject_1() const { return state_.counters.BreakBoxObject.arrived; }
    void setBreakBoxObject_1(int value) { state_.counters.BreakBoxObject.arrived = value; }

    // Objects that count at once, and specials fired.
    int getBreakBalloonCount() const { return state_.counters.BreakBalloonCount; }
    // From here on each counter is one plain number with no flying half, so a single call replaces
    // the whole value.
    void setBreakBalloonCount(int value) { state_.counters.BreakBalloonCount = value; }
    int getBreakCabinetCount() const { return state_.counters.BreakCabinetCount; }
    void setBreakCabinetCount(int value) { state_.counters.BreakCabinetCount = value; }
    int getBreakSpecialPigCount() const { return state_.counters.BreakSpecialPigCount; }
    void setBreakSpecialPigCount(int value) { state_.counters.BreakSpecialPigCount = value; }
    int getBreakDynamiteCount() const { return state_.counters.BreakDynamiteCount; }
    void setBreakDynamiteCount(int value) { state_.counters.BreakDynamiteCount = value; }
    int getBreakIceObject() const { return state_.counters.BreakIceObject; }
    void setBreakIceObject(int value) { state_.counters.BreakIceObject = value; }
    int getBreakIceInfectionObject() const { return state_.counters.BreakIceInfectionObject; }
    void setBreakIceInfectionObject(int value) { state_.counters.BreakIceInfectionObject = value; }
    // BlockRemover::breakStoneInfection adds one as soon as the block is hit, so the number is
    // ahead of the sprite, which is still vanishing.
    int getBreakStoneInfectionObject() const { return state_.counters.BreakStoneInfectionObject; }
    void setBreakStoneInfectionObject(int value) { state_.counters.BreakStoneInfectionObject = value; }
    int getInfectionFillMap() const { return state_.counters.InfectionFillMap; }
    void setInfectionFillMap(int value) { state_.counters.InfectionFillMap = value; }
    int getBreakSpecialLineHeight() const { return state_.counters.BreakSpecialLineHeight; }
    void setBreakSpecialLineHeight(int value) { state_.counters.BreakSpecialLineHeight = value; }
    int getBreakSpecialLineWidth() const { return state_.counters.BreakSpecialLineWidth; }
    void setBreakSpecialLineWidth(int value) { state_.counters.BreakSpecialLineWidth = value; }
    int getBreakSpecialBoom() const { return state_.counters.BreakSpecialBoom; }
    void setBreakSpecialBoom(int value) { state_.counters.BreakSpecialBoom = value; }
    int getBreakSpecialFiveCrash() const { return state_.counters.BreakSpecialFiveCrash; }
    void setBreakSpecialFiveCrash(int value) { state_.counters.BreakSpecialFiveCrash = value; }
    int getBreakSpecialFish() const { return state_.counters.BreakSpecialFish; }
    void setBreakSpecialFish(int value) { state_.counters.BreakSpecialFish = value; }

    // In-level items (the fourth count is of continues) and the bubble gun.
    int getUseItemCount_1() const { return state_.counters.UseItemCount[0]; }
    // As with the drop objects, the suffix is one above the index: _1 writes entry 0 and _4 writes
    // entry 3.
    void setUseItemCount_1(int value) { state_.counters.UseItemCount[0] = value; }
    int getUseItemCount_2() const { return state_.counters.UseItemCount[1]; }
    void setUseItemCount_2(int value) { state_.counters.UseItemCount[1] = value; }
    int getUseItemCount_3() const { return state_.counters.UseItemCount[2]; }
    void setUseItemCount_3(int value) { state_.counters.UseItemCount[2] = value; }
    int getUseItemCount_4() const { return state_.counters.UseItemCount[3]; }
    void setUseItemCount_4(int value) { state_.counters.UseItemCount[3] = value; }
    int getUseItemIndex() const { return state_.UseItemIndex; }
    // Lives beside the counters, not in them: storing an index does not raise the matching
    // UseItemCount.
    void setUseItemIndex(int value) { state_.UseItemIndex = value; }
    int getDeleteBlockCount() const { return state_.counters.DeleteBlockCount; }
    void setDeleteBlockCount(int value) { state_.counters.DeleteBlockCount = value; }
    int getBubbleShotPoint() const { return state_.counters.BubbleShotPoint; }
    // Stores the number alone. A spark to the gun is a separate matter, sent through
    // BoardHost::feedGauge when BlockRemover::hitKind meets a kind without a rule of its own.
    void setBubbleShotPoint(int value) { state_.counters.BubbleShotPoint = value; }
    int getSelectMissionIndex() const { return state_.SelectMissionIndex; }
    void setSelectMissionIndex(int value) { state_.SelectMissionIndex = value; }

    // The stage.
    int getMapIndex() const { return state_.MapIndex; }
    // Changes the number only. The blocks on the board stay those of the area already built until
    // a builder call replaces them.
    void setMapIndex(int value) { state_.MapIndex = value; }
    int getMapSubIndex() const { return state_.MapSubIndex; }
    void setMapSubIndex(int value) { state_.MapSubIndex = value; }
    int getScore() const { return state_.Score; }
    // Replaces the running total, to which BlockRemover::removeWith adds BlockScore for each block
    // it takes away. A removal after this call adds to the new value.
    void setScore(int value) { state_.Score = value; }
    int getUserMoveCount() const { return state_.UserMoveCount; }
    void setUserMoveCount(int value) { state_.UserMoveCount = value; }
    int getLoseCount() const { return state_.LoseCount; }
    void setLoseCount(int value) { state_.LoseCount = value; }
    int getTutoIndex() const { return state_.TutoIndex; }
    void setTutoIndex(int value) { state_.TutoIndex = value; }
    bool getIsCanBreakMagicHat() const { return state_.IsCanBreakMagicHat; }
    // While this is false, BlockRemover::hitKind lets a hit on a magic hat pass without effect.
    // buildArea sets it again from the number of hats on the new board, so a value set before a
    // build does not last.
    void setIsCanBreakMagicHat(bool value) { state_.IsCanBreakMagicHat = value; }
    bool getIsExistBush() const { return state_.IsExistBush; }
    // Recomputed by buildArea once the blocks are dealt, so a change made here holds until the
    // next area is built at the latest.
    void setIsExistBush(bool value) { state_.IsExistBush = value; }
    bool getIsCoinMission() const { return state_.IsCoinMission; }
    // buildArea sets this from the header's targets, and to false when there is no header.
    void setIsCoinMission(bool value) { state_.IsCoinMission = value; }
    bool getIsRetry() const { return state_.IsRetry; }
    void setIsRetry(bool value) { state_.IsRetry = value; }

    // What the board is doing.
    bool getbIsPlayGame() const { return state_.bIsPlayGame; }
    // BoardBuilder::tearDown lowers this flag, so it has to be raised again for an area that
    // follows.
    void setbIsPlayGame(bool value) { state_.bIsPlayGame = value; }
    bool getMoving() const { return state_.Moving; }
    // A separate flag from BlockMoving; setting one leaves the other as it was. Neither setter
    // calls BoardHost::setBusy, so the busy flags that the screen goes by do not follow.
    void setMoving(bool value) { state_.Moving = value; }
    bool getBlockMoving() const { return state_.BlockMoving; }
    // Also lowered by tearDown, whether or not blocks were moving at the time.
    void setBlockMoving(bool value) { state_.BlockMoving = value; }
    bool getIsBalloonAction() const { return state_.IsBalloonAction; }
    void setIsBalloonAction(bool value) { state_.IsBalloonAction = value; }
    bool getIsStatueAction() const { return state_.IsStatueAction; }
    // One more flag that tearDown lowers, so a statue's action does not carry over into the next
    // area.
    void setIsStatueAction(bool value) { state_.IsStatueAction = value; }
    bool getIsMakeEnding() const { return state_.IsMakeEnding; }
    // This and the two flags after it are independent here, but tearDown lowers all three
    // together. Code that abandons an ending by hand has to do the same.
    void setIsMakeEnding(bool value) { state_.IsMakeEnding = value; }
    bool getIsEnddingAction() const { return state_.IsEnddingAction; }
    void setIsEnddingAction(bool value) { state_.IsEnddingAction = value; }
    bool getIsEnddingCrash() const { return state_.IsEnddingCrash; }
    void setIsEnddingCrash(bool value) { state_.IsEnddingCrash = value; }
    bool getisOnceAlert() const { return state_.isOnceAlert; }
    void setisOnceAlert(bool value) { state_.isOnceAlert = value; }
    bool getisCanShuffle() const { return state_.isCanShuffle; }
    void setisCanShuffle(bool value) { state_.isCanShuffle = value; }
    bool getisBoosterAction() const { return state_.isBoosterAction; }
    void setisBoosterAction(bool value) { state_.isBoosterAction = value; }

private:
    // Held by value, so references from state() stay good while the fields change, and end with
    // this object.
    BoardState state_;
};

}  // namespace shoalkin
