// The board of the stage in play. It is the front that the screen, the HUD, the popups and the
// guides talk to; the work is done by the parts that all boards share (BoardContext) and by
// those that only a stage has (PlayContext).
#pragma once

#include <memory>
#include <vector>

#include "game/board/PuzzleBoard.h"

namespace shoalkin {

class PlayHost;
struct PlayContext;
struct PlayParts;

// A cell that a continue has set aside for a special.
struct ReservedCell {
    Vec2 worldPosition;
    Cell cell;
};

class PuzzlePlay : public PuzzleBoard {
public:
    // The child that the blocks hang on. The screen adds it before `initPuzzle`; a board that has none makes its own.
    static constexpr int kBlockLayerTag = 100;

    // The game's own screen hands it a `StageHost`.
    explicit PuzzlePlay(std::unique_ptr<PlayHost> host);
    ~PuzzlePlay() override;

    PlayContext& playContext();

    // Called once: fits the board to the screen and starts its ticks.
    void initPuzzle();

    // Starts the first stage that the player has not cleared.
    void StartGame();
    void Start_SelectStage(int stage);
    // Ends the intro: the start items are placed, or play begins at once.
    void CreateAction2_End();
    // Ends the intro of a stage whose first swap was guided. Start items wait until that swap has played out.
    void playOnAfterGuidedSwap();
    void setting_StartItem_Action();
    // The landing of a present of that make code. A line is a column whichever way its picture lay.
    void StartItem_Action_5(int kind, int direction);
    void StartItem_Action_End();
    // Ends the board's tutorial step, with the gift of stages 9 to 11. False when there was no such step.
    bool Skip_tutorial();
    void ClearMap() override;

    // The screen passes its touches on; the board does not listen for them itself.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onKeyReleased(Key key) override;
    // True when the touch fell on a block. The two together act as a tap.
    bool TouchBegin_CheckPuzzle(const Touch& touch);
    void TouchEnd_CheckPuzzle(const Touch& touch);
    // Swaps the block at (x2, y2) onto (x1, y1) without asking whether that makes a match.
    void Tutorial_MoveBlock(int x1, int y1, int x2, int y2);
    // Starts aiming in-level item 1 to 3; 0 stops.
    void Use_Item_Mode_Change(int item);
    // Sends the boat of a full gauge.
    void Serch_CrashBlock_for_BubbleGun();

    // A continue after a fail. There may be fewer cells than were asked for.
    std::vector<ReservedCell> Get_ToChangeBlockInfo(int count);
    // Kinds 1 and 2 make a bomb, kind 3 a rainbow.
    void Change_BlockToSpecial(int colour, int kind, Cell cell);
    void CheckMatch_Once();
    // For a continue that brings no specials, and so does not end in `CheckMatch_Once`.
    void shuffleIfStuck();

    void update(float seconds) override;

    Node& blockParent() override { return *blockLayer_; }
    void BlockMove_EmptyPos() override;
    int spawnValue(const Spawner& spawner) override;
    void followSwap(Cell from, Cell to) override;
    void Serch_CrashBlock_for_Fish(const MissileLaunch& launch) override;
    bool settleBusy() override;
    void endOfTurn() override;
    void Suffle_Normal_Block() override;
    void MatchAble_Action_Stop(Node& sprite) override;
    void getBlock_forMission(Cell cell, float delay) override;
    void onSpecialMade(Cell cell) override;

private:
    void fitToScreen();

    std::unique_ptr<PlayParts> parts_;
    Ref<Node> blockLayer_;
};

}  // namespace shoalkin
