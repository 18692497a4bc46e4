// Stands in for the game around a board. It hands the board one stage, keeps the little of the HUD that changes how a
// stage plays (the flight times and the bubble gun's gauge), and notes what it is told for tests and bots to read.
#pragma once

#include <vector>

#include "game/board/map/MapFileReader.h"
#include "game/board/play/PlayHost.h"

namespace shoalkin {
class PuzzlePlay;
}

namespace playtest {

using shoalkin::HudFlight;
using shoalkin::PlayAction;

struct LoneStage {
    shoalkin::StageMap map;
    shoalkin::PresetQueues preset;
    // Stages 1 to 6 light up the cells of their first move.
    int number = 100;
    bool bubbleGun = false;
};

class LoneHost : public shoalkin::PlayHost {
public:
    static constexpr float kFlightSeconds = 1.f;

    explicit LoneHost(LoneStage stage) : stage_(std::move(stage)) {}
    void serve(shoalkin::PuzzlePlay& board) { board_ = &board; }

    bool isBusy() const { return falling_ || turn_; }

    // What a test may set.
    bool startItems = false;
    // With any of these chosen the show is played; with `startItems` alone it is only counted.
    shoalkin::StartItemChoice chosenItems;
    int guidedItem = 0;

    // What the board has asked for.
    std::vector<HudFlight> flights;
    std::vector<int> pulses;
    std::vector<int> itemsSpent;
    std::optional<shoalkin::StageResult> result;
    bool noticeOpened = false;
    bool resultOpened = false;
    int fails = 0;
    int fewMovesWarnings = 0;
    int specialCoins = 0;
    int gunShots = 0;
    int itemRefusals = 0;
    int startItemShows = 0;

    const shoalkin::MapDataLight* header() const override { return &stage_.map.header; }
    const shoalkin::MapData* area(int index) const override { return stage_.map.area(index); }
    void setBusy(PlayAction action, bool busy) override;
    float collect(const HudFlight& flight) override;
    std::optional<engine::Vec2> missionIconPosition(int type) const override;
    void missionIconReached(int, engine::Node&) override {}
    void missionChanged(int type) override { pulses.push_back(type); }
    void recountMissions() override {}
    void feedGauge(engine::Vec2) override;

    int nextStage() const override { return stage_.number; }
    int firstUnclearedMap() const override { return stage_.number; }
    void beginAttempt(int) override {}
    void loadStage(int) override;
    void showTargets() override {}
    void openMissionNotice() override { noticeOpened = true; }
    bool hasStartItems() const override { return startItems || chosenItems.total() > 0; }
    void placeStartItems() override;
    shoalkin::StartItemChoice startItemChoice() const override { return chosenItems; }
    shoalkin::BackGroundPlay* startItemLayer() const override;
    void flyGift(engine::Sprite& picture, engine::Vec2 from, engine::Vec2 to, shoalkin::MakeCode code) override;
    void giveTutorialItem(int, engine::Vec2) override {}

    std::optional<int> takePreset(int column) override;
    bool isPanelOpen() const override { return false; }
    bool isPopupOpen() const override { return false; }
    bool allMissionsChecked() const override;
    void warnOfFewMoves() override { ++fewMovesWarnings; }
    bool isGaugeFull() const override;
    void fireBubbleGun() override;
    void endBubbleGun() override {}
    void resetGauge() override {}
    engine::Vec2 gaugePosition() const override { return {120.f, 120.f}; }
    void showGaugeBoat(bool) override {}

    void leaveItemUse() override;
    void showItemNotUsable() override { ++itemRefusals; }
    bool isGuidingItem(int item) const override { return guidedItem == item; }
    void repeatItemGuide(int) override {}
    void finishItemLesson(int) override {}
    void spendItem(int item) override { itemsSpent.push_back(item); }

    void addSpecialCoins(int coins) override { specialCoins += coins; }
    void beginClear() override { leaveItemUse(); }
    engine::Vec2 movesCounterPosition() const override { return {120.f, 620.f}; }
    void refreshMovesCounter() override {}
    void reportResult(const shoalkin::StageResult& reported) override { result = reported; }
    void openResult() override { resultOpened = true; }
    bool isResultOpen() const override { return resultOpened; }
    void openFail(int) override { ++fails; }
    void resumeAfterFail() override {}

private:
    LoneStage stage_;
    shoalkin::PresetQueues preset_;
    shoalkin::PuzzlePlay* board_ = nullptr;
    bool falling_ = false;
    bool turn_ = false;
};

}  // namespace playtest
