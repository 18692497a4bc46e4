// What the board of a stage needs from the game around it, over and above what every board needs.
#pragma once

#include "game/board/BoardHost.h"
#include "game/board/rules/StartItemChoice.h"

namespace shoalkin {

class BackGroundPlay;

struct StageResult {
    int stage = 0;
    int movesLeft = 0;
    int stars = 1;
    int itemsUsed = 0;
    bool continued = false;
    bool skipped = false;  // the player cut the ending short
};

class PlayHost : public BoardHost {
public:
    // The start of a stage.
    virtual int nextStage() const = 0;
    virtual int firstUnclearedMap() const = 0;
    // Spends the heart and readies the screen.
    virtual void beginAttempt(int stage) = 0;
    virtual void loadStage(int stage) = 0;
    // Lays the HUD out for the stage's targets.
    virtual void showTargets() = 0;
    // The notice ends the intro when it closes.
    virtual void openMissionNotice() = 0;
    virtual bool hasStartItems() const = 0;
    virtual void placeStartItems() = 0;
    virtual StartItemChoice startItemChoice() const = 0;
    // May be null.
    virtual BackGroundPlay* startItemLayer() const = 0;
    // Flies a present between two world points, and then has the board make it.
    virtual void flyGift(Sprite& picture, Vec2 from, Vec2 to, MakeCode code) = 0;
    // Gives three of the item, once for each player.
    virtual void giveTutorialItem(int item, Vec2 from) = 0;

    // Play.
    virtual std::optional<int> takePreset(int column) = 0;
    virtual bool isPanelOpen() const = 0;
    virtual bool isPopupOpen() const = 0;
    virtual bool allMissionsChecked() const = 0;
    virtual void warnOfFewMoves() = 0;
    virtual bool isGaugeFull() const = 0;
    virtual void fireBubbleGun() = 0;
    virtual void endBubbleGun() = 0;
    virtual void resetGauge() = 0;
    virtual Vec2 gaugePosition() const = 0;
    virtual void showGaugeBoat(bool shown) = 0;

    // In-level items 1 to 3.
    virtual void leaveItemUse() = 0;
    virtual void showItemNotUsable() = 0;
    // Whether a guide is asking the player to aim this item.
    virtual bool isGuidingItem(int item) const = 0;
    virtual void repeatItemGuide(int item) = 0;
    virtual void finishItemLesson(int item) = 0;
    // Takes one from the player's stock, unless this use ends the item's guide.
    virtual void spendItem(int item) = 0;

    // The end of a stage.
    virtual void addSpecialCoins(int coins) = 0;
    virtual void beginClear() = 0;
    virtual Vec2 movesCounterPosition() const = 0;
    virtual void refreshMovesCounter() = 0;
    virtual void reportResult(const StageResult& result) = 0;
    virtual void openResult() = 0;
    virtual bool isResultOpen() const = 0;
    virtual void openFail(int loseCount) = 0;
    virtual void resumeAfterFail() = 0;
};

}  // namespace shoalkin
