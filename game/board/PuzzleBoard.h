// A match-3 board: the base of the stage's board and of the demonstration board, which may be
// alive at the same time. It holds the state and the parts that do the work (see BoardContext).
//
// The two differ in three ways. A number, a set or a skipped step is a `BoardTraits` value;
// whatever lies outside the board is behind `BoardHost`; and where the order of steps differs
// there is a hook below. A hook that has a body does what a stage does, or nothing.
#pragma once

#include <memory>

#include "engine/input/InputNode.h"
#include "game/board/BoardAccessors.h"
#include "game/board/rules/BoardTraits.h"
#include "game/board/rules/MissileInfo.h"

namespace shoalkin {

class BoardHost;
struct BoardContext;
struct BoardParts;
struct Spawner;
enum class Entrance;

// Whether the rockets of a line blast take the place of the block that they leave from.
enum class StripeBlock { Hide, Keep };

class PuzzleBoard : public InputNode, public BoardAccessors {
public:
    ~PuzzleBoard() override;

    BoardContext& context();

    // The current area and the stage's header; either may be null.
    const MapData* area() const;
    const MapDataLight* header() const;
    int getMoveCount() const;
    // The cells that a target type counts.
    virtual std::vector<Cell> FindBlockPos_at_MissionType(int type) const;

    // The centre of a cell in the world.
    Vec2 conver_for_BlockPos(Cell cell) const { return toWorld(state().CellPos[cell]); }
    Vec2 getWorldPos_at_MapXY(int x, int y) const { return conver_for_BlockPos({x, y}); }
    // The same for the cell that holds this block's sprite; the origin when none does.
    Vec2 getBlockOriPos_WorldPosition(const BlockType& block) const;
    void ShowBlock(Cell cell);
    void setBlockMoveAction_Lock(Cell cell, bool locked) { state().BlockMoveLock[cell] = locked; }

    void IncreaseBreakDynamiteCount() { ++state().counters.BreakDynamiteCount; }

    // Starts or stops the fall.
    void Switch_Tick_Moving(bool on);

    // The node that tiles and blocks hang on. It shares the board's coordinates.
    virtual Node& blockParent() = 0;
    // Takes everything off the board.
    virtual void ClearMap();
    // Fills every cell that is still empty from the map's block layer.
    virtual void CreateMapBlock(Entrance entrance);
    // What every removal ends with: lets the blocks fall.
    virtual void BlockMove_EmptyPos() { Switch_Tick_Moving(true); }
    // The block-layer value of the next block to enter there.
    virtual int spawnValue(const Spawner& spawner) = 0;

    // Schedules what follows a swap whose animation has just begun.
    virtual void followSwap(Cell from, Cell to) = 0;
    // Sets off a special that was swapped with a plain block; true when it will fire.
    virtual bool fireSwapped(Cell cell);
    // Acts on a shape that a scan has found; true when that made a special.
    virtual bool commitShape(const MatchShape& shape);
    // Removes a block that a scan has marked; true when that fired a special.
    virtual bool removeMarked(Cell cell);
    // What a removal does to a mission object; true when the object is not to be removed like a block.
    virtual bool hitKind(Cell cell, float delay);

    // One step of a line sweep that travels by `step`.
    virtual void sweepCell(Cell cell, Cell step);
    // The show and sound of a line blast, and the trails of one line of three.
    virtual void Create_Eff_Stripe(Cell cell, LineAxis axis, float delay, StripeBlock block);
    virtual void Create_Eff_Stripe_WB(Cell cell, LineAxis axis, float delay);
    // What a square blast does to a balloon.
    virtual void popBalloon(Cell cell, float delay);
    virtual void fireRainbow(Cell cell);
    // Clears a colour with beams from that point, and restarts the fall.
    virtual void FiveMatchBlock_Action(ENUM_BLOCK_TYPE colour, Vec2 origin);
    virtual void fireFish(Cell cell, float delay);
    virtual void Serch_CrashBlock_for_Fish(const MissileLaunch& launch) = 0;

    // The debris of a hit on ice or weeds.
    virtual void CreateEffect_IceCrash(Vec2 at, int hitPointsLeft, ENUM_OBJECT_ICE kind);
    // The last hit point of an ice tile is gone.
    virtual void onIceBroken();
    // A pinwheel has gained a wing, and is about to be removed if that was its last.
    virtual void onPinwheelWing(Cell cell, bool complete);
    // The cake's fuses have burnt down, and it is about to be removed.
    virtual void onCakeEaten(const BigBlockInfo& cake);

    // Asked when the blocks are at rest and nothing matches. True holds the turn open.
    virtual bool settleBusy() { return false; }
    virtual void endOfTurn() = 0;
    virtual bool is_EndGame_Check() const;
    // Re-deals a board that has no move.
    virtual void Suffle_Normal_Block() {}

    // Ends the hint's pulse on a sprite that is about to leave its cell for good.
    virtual void MatchAble_Action_Stop(Node& /*sprite*/) {}
    // Counts the cell's block for the colour targets, before the cell changes.
    virtual void getBlock_forMission(Cell /*cell*/, float /*delay*/) {}
    virtual void onSpecialMade(Cell /*cell*/) {}

protected:
    // `traits` must outlive the board.
    PuzzleBoard(const BoardTraits& traits, std::unique_ptr<BoardHost> host);

    BoardHost& host() const { return *host_; }

private:
    void CreateMapBack();

    const BoardTraits& traits_;
    std::unique_ptr<BoardHost> host_;
    std::unique_ptr<BoardParts> parts_;
};

}  // namespace shoalkin
