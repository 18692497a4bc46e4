/*
 * Checks how the fish, decoration and theme tables are read, and how creatures are listed,
 * unlocked and suggested as the next goal. An unlock condition is written as game#clears, so 0#2
 * opens after 2 clears of game 0. The answers depend on the clears and on what the player owns,
 * which the tests change between lookups. A test that needs other columns replaces the fixture's
 * table before the first lookup reads it.
 */
#include "tests/support/DataTest.h"

namespace shoalkin {
namespace {

class CreatureTablesTest : public DataTest {
protected:
    CreatureTablesTest() {
        // Kinds, sort indexes and row order all differ, so mixing them up would show. Kind 13 is a
        // daily gift, and event fish 201 shares sort index 1 with kind 4.
        table("aquarium_fish",
              "kind,sortindex,limitPuzzle,daily,event\n"
              "3,3,0#9,0,0\n"
              "4,1,999#0,0,0\n"
              "1,2,0#2,0,0\n"
              "13,4,0#2,1,0\n"
              "201,1,0#0,0,1\n");
        // The last column says which clears count: 1 for the named game's own, 0 for the total of
        // all games. Decoration 3 thus opens at 8 clears in total.
        table("aquarium_deco",
              "Kind,sortindex,limitPuzzle,limitPuzzleCondition\n"
              "2,2,0#5,1\n"
              "1,1,0#0,1\n"
              "3,3,0#8,0\n"
              "4,4,999#6,1\n");
    }

    template <class Creature>
    static std::vector<int> kinds(const std::vector<Creature*>& creatures) {
        std::vector<int> result;
        for (const Creature* creature : creatures) result.push_back(creature->kind);
        return result;
    }

    // Asks for position 1, 2, 3 and so on until the lookup gives null, so a list that has nothing
    // at position 1 comes back empty.
    template <class Creature>
    static std::vector<int> listed(Creature* (GameData::*at)(int, bool), bool includeLocked) {
        std::vector<Creature*> creatures;
        for (int position = 1; Creature* next = (gameData().*at)(position, includeLocked); ++position)
            creatures.push_back(next);
        return kinds(creatures);
    }

    static std::vector<int> fishList(bool includeLocked) {
        return listed(&GameData::fnFindAquariumFishDataAtSortIndexAndOpen, includeLocked);
    }
    static std::vector<int> decoList(bool includeLocked) {
        return listed(&GameData::fnFindAquariumDecoDataAtSortIndexAndOpen, includeLocked);
    }
};

TEST_F(CreatureTablesTest, ReadsAFishsPackedColumns) {
    table("aquarium_fish",
          "kind,price,eyeinfo,animation,limitPuzzle,fishfilename,scale\n"
          "7,100@200@300@400,1#5#-6^2#9,1!3,0,Tang,0.5\n");
    const tagAQUARIUMFISHDATA& tang = fish(7);
    // The third and fourth prices are those of the ad colour, large and then small. The large
    // plain fish has no price in the column and reads 0.
    EXPECT_EQ(tang.cell(kAd, kSmall)->price, 400);
    EXPECT_EQ(tang.cell(kAd, kLarge)->price, 300);
    EXPECT_EQ(tang.cell(kPlain, kLarge)->price, 0);
    // Eye entries are split by ^ and start with the size. 1#5#-6 gives the small fish (5, -6); 2#9
    // is one number short, so the medium fish stays at zero.
    EXPECT_EQ(tang.cell(kPlain, kSmall)->eyeOffset, (Vec2{5, -6}));
    EXPECT_EQ(tang.cell(kPlain, kMedium)->eyeOffset, Vec2{});
    EXPECT_THAT(tang.animations, ElementsAre(eFISH_ANIMATION_NORMAL, eFISH_ANIMATION_NORMAL_END));
    // A lone 0 without # names no game.
    EXPECT_EQ(tang.unlockGame, eGAME_NAME_NONE);
    EXPECT_EQ(tang.fileName, "Tang");
    EXPECT_EQ(tang.scale, 0.5f);
}

TEST_F(CreatureTablesTest, ReadsADecorationsAndAThemesPackedColumns) {
    table("aquarium_deco", "Kind,price,theme,fixedpos\n7,10@20@30@40,0@2,640\n");
    EXPECT_EQ(deco(7).cell(kAd)->price, 30);
    // The 0 in 0@2 is dropped, and only theme 2 remains.
    EXPECT_THAT(deco(7).themes, ElementsAre(kForest));
    // A single number sets x and leaves y at 0.
    EXPECT_EQ(deco(7).fixedPosition, (Vec2{640, 0}));

    table("aquarium_theme", "index,AllDeco,DecoPart\n2,2@10@-20!7@10,-1\n");
    const tagAQUARIUMBGDATA* theme = gameData().fnFindAquariumBGDataAtIndex(kForest);
    ASSERT_EQ(theme->allDecoCells.size(), 2u);
    EXPECT_EQ(theme->allDecoCells[0].position, (Vec2{10, -20}));
    // 7@10 lacks its y. The picture number is kept, but the position falls back to zero as a
    // whole, unlike the fixed position above.
    EXPECT_EQ(theme->allDecoCells[1].pictureNumber, 7);
    EXPECT_EQ(theme->allDecoCells[1].position, Vec2{});
    EXPECT_THAT(theme->decoPartCells, IsEmpty());
    EXPECT_EQ(gameData().fnFindAquariumBGDataAtIndex(kReef), nullptr);
}

TEST_F(CreatureTablesTest, TheFishListPutsOpenFishFirstAndOpensAGiftOnlyOnceOwned) {
    // With no clears only kind 4 is open, so the rest follow in sort order. Event fish 201 is not
    // listed.
    EXPECT_THAT(fishList(true), ElementsAre(4, 1, 3, 13));
    EXPECT_THAT(fishList(false), IsEmpty()) << "one open fish is not yet a list";

    setClears(2);
    // Two clears bring in kinds 1 and 13, while kind 3 still needs 9.
    EXPECT_THAT(fishList(false), ElementsAre(4, 1, 13));

    fish(13).addToInventory(kAd, kMedium, 1);
    // Owning the gift moves it ahead of kind 3, which is still locked.
    EXPECT_THAT(fishList(true), ElementsAre(4, 1, 13, 3));
    // Positions start at 1.
    EXPECT_EQ(gameData().fnFindAquariumFishDataAtSortIndexAndOpen(0, true), nullptr);
}

TEST_F(CreatureTablesTest, EventFishHaveSortIndexesOfTheirOwn) {
    EXPECT_EQ(gameData().fnFindAquariumFishDataAtSortIndex(1)->kind, 4);
    EXPECT_EQ(gameData().fnFindAquariumEventFishDataAtSortIndex(1)->kind, 201);
    EXPECT_EQ(gameData().fnAquariumFishDataSize(GameData::kAllFish), 5);
    EXPECT_EQ(gameData().fnAquariumFishDataSize(GameData::kOrdinaryFish), 4);
    EXPECT_EQ(gameData().fnAquariumFishDataSize(GameData::kEventFish), 1);
}

TEST_F(CreatureTablesTest, ADecorationOpensByItsOwnGameOrByAllGames) {
    // Four clears in game 0 and four in game 3. Decoration 2 needs 5 of its own game and stays
    // shut, while decoration 3 counts the total and opens at 8.
    store.setString("GameClearData", "0@4@0@0@0!3@4@0@0@0");
    EXPECT_THAT(decoList(false), ElementsAre(1, 3));
    EXPECT_THAT(decoList(true), ElementsAre(1, 3, 2, 4));
}

TEST_F(CreatureTablesTest, AClearAnnouncesOnlyWhatItUnlocksAndIsNotOwned) {
    // Kind 13 has the same condition, but a daily gift is not announced.
    EXPECT_THAT(kinds(gameData().fnFindAquariumFishDataAtLevel(kPuzzle, 2)), ElementsAre(1));
    EXPECT_THAT(gameData().fnFindAquariumFishDataAtLevel(kPuzzle, 0), IsEmpty());
    EXPECT_THAT(kinds(gameData().fnFindAquariumDecoDataAtLevel(kPuzzle, 5)), ElementsAre(2));
    // Decoration 3 has an 8, but it goes by the total and so is not announced for a single game.
    EXPECT_THAT(gameData().fnFindAquariumDecoDataAtLevel(kPuzzle, 8), IsEmpty());
    EXPECT_THAT(gameData().fnFindAquariumDecoDataAtLevel(eGAME_NAME_ALL, 6), IsEmpty());

    // A placed creature and a stored one both count as owned.
    fish(1).fnAddFish(kAd, kSmall, kReef, 1);
    deco(2).addToInventory(kAd, 1);
    EXPECT_THAT(gameData().fnFindAquariumFishDataAtLevel(kPuzzle, 2), IsEmpty());
    EXPECT_THAT(gameData().fnFindAquariumDecoDataAtLevel(kPuzzle, 5), IsEmpty());
}

TEST_F(CreatureTablesTest, TheNextUnlockIsTheNearestOneUnlessItIsOwned) {
    EXPECT_EQ(gameData().fnFIndNextOpenAquariumFishData(kPuzzle, 0), &fish(1));
    // The condition has to lie above the current clears, so at 2 the fish that needs 2 is no
    // longer next.
    EXPECT_EQ(gameData().fnFIndNextOpenAquariumFishData(kPuzzle, 2), &fish(3));
    fish(1).addToInventory(kAd, kSmall, 1);
    // Kind 1 is still the nearest, and owning it gives null instead of moving on to kind 3.
    EXPECT_EQ(gameData().fnFIndNextOpenAquariumFishData(kPuzzle, 0), nullptr);

    // The numbers are the game's own clears and the total. Decoration 2 is 5 - 3 = 2 away and
    // decoration 3 is 8 - 5 = 3 away; with a total of 6 both are 2 away.
    EXPECT_EQ(gameData().fnFIndNextOpenAquariumDecoData(kPuzzle, 3, 5), &deco(2));
    EXPECT_EQ(gameData().fnFIndNextOpenAquariumDecoData(kPuzzle, 3, 6), &deco(3)) << "a tie goes to the total";
    deco(3).addToInventory(kAd, 1);
    // Unlike the fish lookup, this one goes on to the other candidate when one is owned.
    EXPECT_EQ(gameData().fnFIndNextOpenAquariumDecoData(kPuzzle, 3, 6), &deco(2));
}

TEST_F(CreatureTablesTest, FishWishForLockedFishButForUnlockedDecorations) {
    setClears(2);
    EXPECT_THAT(gameData().fnFishNotBoughtYet(), IsEmpty()) << "the table has not been read";
    // Looking up one creature reads its whole table, which the lists below do not do themselves.
    fish(4);
    deco(1);
    EXPECT_THAT(kinds(gameData().fnFishNotBoughtYet()), ElementsAre(3));
    // Decorations 2 and 3 are left out, being short of their 5 and 8 clears.
    EXPECT_THAT(kinds(gameData().fnDecoNotBoughtYet()), ElementsAre(1, 4));
}

}  // namespace
}  // namespace shoalkin
