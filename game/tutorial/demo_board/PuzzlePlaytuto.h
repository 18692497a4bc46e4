// The small board on which a popup demonstrates an element. It takes no touches: a script makes its
// moves, and it plays out what comes of them.
//
// It is a `PuzzleBoard` with `kDemoTraits`, a `DemoHost` and the hooks below, which hand the work to the
// parts of `DemoContext`. It reads the tutorial map only and leaves the level beneath it as it is.
#pragma once

#include <memory>
#include <optional>

#include "game/board/PuzzleBoard.h"

namespace shoalkin {

// The cake needs nothing of its own here: `onCakeEaten` is what keeps it from blasting.
using DynamiteBlockTuto = class DynamiteBlock;

class PuzzlePlaytuto final : public PuzzleBoard {
public:
    PuzzlePlaytuto();
    ~PuzzlePlaytuto() override;

    // Called once: starts the fall's tick.
    void initPuzzle();
    // Empties the board and loads that tutorial map. Numbers below 1 are ignored.
    void Start_SelectStage(int map);
    // Starts a run: the map's first area pops in, and every counter is back at 0.
    void Remake_Game();
    void ClearMap() override;
    // Calls off all that the run has scheduled, the script's own steps included.
    void dropPendingSteps();

    // Nothing of the demonstration is seen past the outer edge of its frame: this rectangle, in board
    // space, taken from the last run's cells. None before a run with cells has been built.
    std::optional<Rect> picture() const { return picture_; }
    // The hand goes there, so that the frame does not cut it off. The node must stand where the board
    // does, at the same scale, and be given before the first hand is shown.
    void showHandOn(Node& layer);

    // The script's moves. They are trusted to name neighbouring cells of the board.
    void Tutorial_MoveBlock(int x1, int y1, int x2, int y2);
    void Tutorial_Touched(int x, int y);
    void Tutorial_MoveHand(int x1, int y1, int x2, int y2);
    void Tutorial_TouchHand(int x, int y);

    Node& blockParent() override { return *this; }
    std::vector<Cell> FindBlockPos_at_MissionType(int type) const override;
    void CreateMapBlock(Entrance entrance) override;
    int spawnValue(const Spawner& spawner) override;

    void followSwap(Cell from, Cell to) override;
    bool fireSwapped(Cell cell) override;
    bool commitShape(const MatchShape& shape) override;
    bool removeMarked(Cell cell) override;
    bool hitKind(Cell cell, float delay) override;

    void sweepCell(Cell cell, Cell step) override;
    void Create_Eff_Stripe(Cell cell, LineAxis axis, float delay, StripeBlock block) override;
    void Create_Eff_Stripe_WB(Cell cell, LineAxis axis, float delay) override;
    void popBalloon(Cell cell, float delay) override;
    void fireRainbow(Cell cell) override;
    void FiveMatchBlock_Action(ENUM_BLOCK_TYPE colour, Vec2 origin) override;
    void fireFish(Cell cell, float delay) override;
    void Serch_CrashBlock_for_Fish(const MissileLaunch& launch) override;

    void CreateEffect_IceCrash(Vec2 at, int hitPointsLeft, ENUM_OBJECT_ICE kind) override;
    void onIceBroken() override;
    void onPinwheelWing(Cell cell, bool complete) override;
    void onCakeEaten(const BigBlockInfo& /*cake*/) override {}

    void endOfTurn() override;
    bool is_EndGame_Check() const override;

protected:
    void drawWithChildren(DrawList& list, const Affine& toWorld, Color tint) override;

private:
    struct Parts;

    void awaitNextMove();
    void framePicture();

    std::unique_ptr<Parts> parts_;
    std::optional<Rect> picture_;
};

}  // namespace shoalkin
