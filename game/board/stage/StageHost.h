// Connects the board of a stage to the game: the map reader, the HUD, the popups, the guides, the
// player's state and the analytics. Every operation copes with a HUD that is not there.
#pragma once

#include "game/board/play/PlayHost.h"

namespace shoalkin {

// Has no fields, so an object of this class costs nothing to make and two of them would act on the
// same game. Answers come from shared state and may differ from one call to the next, even through
// const methods.
class StageHost : public PlayHost {
public:
    // May be null; the implementation tests it before each use.
    const MapDataLight* header() const override;
    const MapData* area(int index) const override;
    void setBusy(PlayAction action, bool busy) override;
    float collect(const HudFlight& flight) override;
    // Empty when the type is not among the stage's missions or there is no place to point to.
    std::optional<Vec2> missionIconPosition(int type) const override;
    void missionIconReached(int type, Node& flownIcon) override;
    void missionChanged(int type) override;
    void recountMissions() override;
    void feedGauge(Vec2 from) override;

    int nextStage() const override;
    int firstUnclearedMap() const override;
    void beginAttempt(int stage) override;
    void loadStage(int stage) override;
    void showTargets() override;
    void openMissionNotice() override;
    bool hasStartItems() const override;
    void placeStartItems() override;
    StartItemChoice startItemChoice() const override;
    BackGroundPlay* startItemLayer() const override;
    void flyGift(Sprite& picture, Vec2 from, Vec2 to, MakeCode code) override;
    void giveTutorialItem(int item, Vec2 from) override;

    // Empty when the column has no preset block left.
    std::optional<int> takePreset(int column) override;
    bool isPanelOpen() const override;
    bool isPopupOpen() const override;
    bool allMissionsChecked() const override;
    void warnOfFewMoves() override;
    bool isGaugeFull() const override;
    void fireBubbleGun() override;
    void endBubbleGun() override;
    void resetGauge() override;
    // The zero position when there is no HUD, just as for movesCounterPosition.
    Vec2 gaugePosition() const override;
    void showGaugeBoat(bool shown) override;

    void leaveItemUse() override;
    void showItemNotUsable() override;
    // Items are numbered from 1 to 3 here and in the calls below; the number less one indexes a
    // table, so callers must keep to that range.
    bool isGuidingItem(int item) const override;
    void repeatItemGuide(int item) override;
    void finishItemLesson(int item) override;
    void spendItem(int item) override;

    void addSpecialCoins(int coins) override;
    void beginClear() override;
    Vec2 movesCounterPosition() const override;
    void refreshMovesCounter() override;
    void reportResult(const StageResult& result) override;
    void openResult() override;
    bool isResultOpen() const override;
    void openFail(int loseCount) override;
    void resumeAfterFail() override;
};

}  // namespace shoalkin
