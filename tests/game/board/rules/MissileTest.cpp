/*
 * Tests missiles in two parts: how one flies and how it picks its target. Flight is stepped frame
 * by frame with no scene, from launch through the request for a target to the hit. Target choice
 * works on a board state filled in by hand, and takes missiles already under way into account, so
 * several sent in a row spread over what is left to hit.
 */
#include "engine/scene/Sprite.h"
#include "game/board/rules/MissileTargeting.h"
#include "tests/support/GameTest.h"

namespace shoalkin {
namespace {

constexpr float kFrame = 1.f / 60;

TEST(MissileInfoTest, AMissileReachesEveryCellFromEveryCornerInAboutTwoSeconds) {
    for (MissileBlast blast : {MissileBlast::None, MissileBlast::Row}) {
        for (Vec2 start : {Vec2{-300, -300}, Vec2{300, 300}, Vec2{-300, 300}, Vec2{300, -300}, Vec2{}}) {
            for (Cell cell : kAllCells) {
                MissileInfo missile = MissileInfo::launched({.blast = blast}, start, 0.65f);
                // The limit of 5 seconds ends the loop for a missile that would circle for good;
                // the check after it is the stricter one.
                for (bool arrived = false; !arrived && missile.FlightTime < 5.f; arrived = missile.fly(kFrame)) {
                    // The step of the loop still runs on this path, so the missile keeps flying
                    // while it needs no target.
                    if (!missile.needsTarget()) continue;
                    EXPECT_NEAR(missile.FlightTime, 0.65f, 2 * kFrame);
                    missile.Target = cell;
                    // Puts the middle cell 4,4 at the origin with 75 units to a cell, so cell 0,0
                    // lies at -300,-300, one of the starting corners.
                    missile.TargetPos = Vec2{cell.x - 4.f, cell.y - 4.f} * 75.f;
                }
                ASSERT_LT(missile.FlightTime, 2.6f) << cell.x << ',' << cell.y;
            }
        }
    }
}

class MissileTargetingTest : public EngineTest {
protected:
    void put(Cell cell, ENUM_BLOCK_TYPE kind, int hitPoints = 0) {
        state[cell] = {.BlockSprite = make<Sprite>(), .BlockKind = kind, .BlockHp = hitPoints};
    }
    // Types and counts are parallel lists and must grow together. The default goal is larger than
    // what these boards hold, so it does not limit the choice.
    void want(int type, int goal = 9) {
        header.TargetType.push_back(type);
        header.TargetCount.push_back(goal);
    }
    // The missile goes on to count as under way.
    std::optional<Cell> send(MissileBlast blast = MissileBlast::None) {
        MissileInfo missile;
        missile.CrashType = blast;
        missile.Target = MissileTargeting(state, nullptr, &header).forMissile(blast, missiles);
        missiles.push_back(missile);
        return missile.Target;
    }

    BoardState state;
    MapDataLight header;
    std::vector<MissileInfo> missiles;
};

TEST_F(MissileTargetingTest, MissilesShareOutTheHitsThatAreLeft) {
    want(eMISSION_TYPE_STONE);
    put({1, 1}, BLOCK_TYPE_STONE, 3);
    put({7, 7}, BLOCK_TYPE_STONE, 1);
    EXPECT_EQ(send(), (Cell{1, 1}));
    EXPECT_EQ(send(), (Cell{1, 1}));
    // Two of the three hits on 1,1 are already spoken for, which leaves one there and one on 7,7.
    // The two missiles may take them in either order, but not the same one twice; the fifth then
    // finds nothing.
    EXPECT_NE(send(), send());
    EXPECT_EQ(send(), std::nullopt);
}

TEST_F(MissileTargetingTest, ASecondSweepLeavesTheFirstOnesRowAlone) {
    want(eMISSION_TYPE_STONE);
    for (Cell cell : {Cell{0, 2}, Cell{4, 2}, Cell{8, 2}, Cell{0, 6}, Cell{1, 6}}) put(cell, BLOCK_TYPE_STONE, 1);
    EXPECT_EQ(send(MissileBlast::Row)->y, 2);
    // Row 2 has three stones against two in row 6 and none has been broken yet. It is the first
    // missile, still under way, that makes row 2 unattractive.
    EXPECT_EQ(send(MissileBlast::Row)->y, 6);
}

TEST_F(MissileTargetingTest, ACakeComesBeforeAllElse) {
    want(eMISSION_TYPE_STONE);
    want(eMISSION_TYPE_CAKE);
    put({0, 0}, BLOCK_TYPE_STONE, 4);
    put({4, 4}, BLOCK_TYPE_CAKE);
    // The hits a cake can take are kept with the big block and not in its cell, so the entry is
    // needed for the cake to count. One hit left is enough to put it before a stone with four.
    state.BigBlocks.push_back(std::make_shared<BigBlockInfo>());
    state.BigBlocks[0]->cells = {{4, 4}};
    state.BigBlocks[0]->hitPoints = 1;
    EXPECT_EQ(send(), (Cell{4, 4}));
}

TEST_F(MissileTargetingTest, ATargetWantsCellsOnlyUntilItIsMet) {
    want(eMISSION_TYPE_SPECIAL_BOOM, 2);
    put({3, 3}, BLOCK_TYPE_COLOR_1);
    state[{3, 3}].SpecialType = SPECIAL_BLOCK_TYPE_BOOM;
    const MissileTargeting targeting(state, nullptr, &header);
    EXPECT_EQ(targeting.forBubbleGun(), (Cell{3, 3}));
    // The targeting object was made before this change and must still see it: it reads the board's
    // current counters, not a copy. With 2 of 2 broken, the boom is no longer wanted.
    state.counters.BreakSpecialBoom = 2;
    EXPECT_EQ(targeting.forBubbleGun(), std::nullopt);
}

}  // namespace
}  // namespace shoalkin
