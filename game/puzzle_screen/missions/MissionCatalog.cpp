/*
 * Maps a target's type to a table row that holds its goal, the function that reads its counter,
 * and its look. The start text and the progress both find their row through rowOf and then branch
 * on its goal, which decides whether the number shown is what is missing, what is still on the
 * board, or a score. Nothing is stored between calls: progress is read from the board each time.
 */
#include "game/puzzle_screen/missions/MissionCatalog.h"

#include <algorithm>

#include "game/board/BoardAccessors.h"
#include "game/board/map/MapData.h"
#include "game/ui/TextFormat.h"

namespace shoalkin {

namespace {

using Board = BoardAccessors;
using enum MissionCompletion;

// What a row's counter means.
enum class Goal {
    Collect,        // how many were gathered
    Clear,          // how many are still on the board
    ClearAndBoxes,  // the same, but a pink box that still stands will spread more
    Score,
    Count,  // only shown; the target is never met here
};

// The counter is a plain function pointer, so it cannot capture anything. A counter that needs an
// argument gets it at compile time, through a template.
struct Row {
    int type;
    Goal goal;
    int (*counter)(const Board&);
    MissionLook look;
};

// Turns a getter and its fixed arguments into a function of its own that fits Row::counter. For
// instance, read<&Board::collected, 3> calls board.collected(3).
template <auto getter, auto... arguments>
int read(const Board& board) {
    return (board.*getter)(arguments...);
}

template <ENUM_BLOCK_TYPE kind>
int blocksLeft(const Board& board) {
    return board.getBlockCount(kind);
}

// Falls to 0 as the good infection covers the board: 40 cells in use, 37 of them covered, leave 3
// to go.
int cellsToClean(const Board& board) {
    return board.getUseBlockCount() - board.getIceBlockCount(OBJECT_ICE_INFECT_GOOD);
}

using enum Goal;

// clang-format off
constexpr Row kRows[] = {
    // type                         goal           counter                                                             icon                                  HUD z, scale  notice z
    {eMISSION_TYPE_BLOCK_1,         Collect,       read<&Board::collected, 1>,                                        {"icon_block0001.png",                 2,   0.81f}},
    {eMISSION_TYPE_BLOCK_2,         Collect,       read<&Board::collected, 2>,                                        {"icon_block0002.png",                 2}},
    {eMISSION_TYPE_BLOCK_3,         Collect,       read<&Board::collected, 3>,                                        {"icon_block0003.png",                 2}},
    {eMISSION_TYPE_BLOCK_4,         Collect,       read<&Board::collected, 4>,                                        {"icon_block0004.png",                 2}},
    {eMISSION_TYPE_BLOCK_5,         Collect,       read<&Board::collected, 5>,                                        {"icon_block0005.png",                 2}},
    {eMISSION_TYPE_BLOCK_6,         Collect,       read<&Board::collected, 6>,                                        {"icon_block0006.png",                 2}},
    {eMISSION_TYPE_BLOCK_7,         Collect,       read<&Board::collected, 7>,                                        {"icon_block0007.png",                 2}},
    {eMISSION_TYPE_SCORE,           Score,         read<&Board::getScore>,                                            {"icon_star.png"}},
    {eMISSION_TYPE_STONE,           Clear,         blocksLeft<BLOCK_TYPE_STONE>,                                      {"icon_tile_stone_a.png",              220, 0.9f,  220.f, EffectAndResumeFall}},
    {eMISSION_TYPE_ICE,             ClearAndBoxes, read<&Board::getIceBlockCount, OBJECT_ICE_ICE>,                    {"icon_tile_ice.png",                  220, 0.9f,  222.f, ChimeAndResumeFall}},
    {eMISSION_TYPE_DROP_1,          Collect,       read<&Board::getBreakDropObject_1>,                                {"icon_object_mission_a.png"}},
    {eMISSION_TYPE_DROP_2,          Collect,       read<&Board::getBreakDropObject_2>,                                {"icon_object_mission_a02.png"}},
    {eMISSION_TYPE_DROP_3,          Collect,       read<&Board::getBreakDropObject_3>,                                {"icon_object_mission_a03.png"}},
    {eMISSION_TYPE_ICE_INFECTION,   Clear,         read<&Board::getIceBlockCount, OBJECT_ICE_INFECT_BAD>,             {"icon_map_bottom_infect_bad.png"}},
    {eMISSION_TYPE_SPECIAL_HEIGHT,  Collect,       read<&Board::getBreakSpecialLineHeight>,                           {"icon_block_ver.png"}},
    {eMISSION_TYPE_SPECIAL_WIDTH,   Collect,       read<&Board::getBreakSpecialLineWidth>,                            {"icon_block_hor.png"}},
    {eMISSION_TYPE_SPECIAL_BOOM,    Collect,       read<&Board::getBreakSpecialBoom>,                                 {"icon_block_bomb.png"}},
    {eMISSION_TYPE_SPECIAL_FIVE,    Collect,       read<&Board::getBreakSpecialFiveCrash>,                            {"icon_block_spe.png"}},
    {eMISSION_TYPE_SPECIAL_FISH,    Collect,       read<&Board::getBreakSpecialFish>,                                 {}},
    {eMISSION_TYPE_STONE_INFECTION, Clear,         blocksLeft<BLOCK_TYPE_INFECTION>,                                  {"icon_map_area_infect_a.png"}},
    {eMISSION_TYPE_BOX,             Collect,       read<&Board::getBreakBoxObject_1>,                                 {"icon_object_mission_b.png"}},
    {eMISSION_TYPE_FILL_INFECTION,  Clear,         cellsToClean,                                                      {"icon_map_bottom_infect_good.png"}},
    {eMISSION_TYPE_HIDDEN_1X2,      Clear,         read<&Board::getStatueCount, 0>,                                   {"icon_object_hidden_01.png"}},
    {eMISSION_TYPE_HIDDEN_2X2,      Clear,         read<&Board::getStatueCount, 1>,                                   {"icon_object_hidden_02.png"}},
    {eMISSION_TYPE_HIDDEN_2X3,      Clear,         read<&Board::getStatueCount, 2>,                                   {"icon_object_hidden_03.png"}},
    {eMISSION_TYPE_BUTTERFLY,       Collect,       read<&Board::getBreakButterFly>,                                   {"icon_object_special.png"}},
    {eMISSION_TYPE_PET_SNACK,       Collect,       read<&Board::getBreakPetSnackCount>,                               {"icon_block_special_cookie.png",      2,   0.9f,  0.f}},
    {eMISSION_TYPE_PINWHEEL,        Collect,       read<&Board::getBreakPinWheelCount>,                               {"icon_block_special_pinwheel01.png",  220, 0.9f,  0.f}},
    {eMISSION_TYPE_MAILBOX,         Collect,       read<&Board::getBreakMailBoxCount>,                                {"icon_block_special_postbox.png",     220, 0.9f,  220.f, EffectAndResumeFall}},
    {eMISSION_TYPE_PIG,             Collect,       read<&Board::getBreakSpecialPigCount>,                             {"icon_block_special_pig.png",         220, 0.9f,  220.f, EffectAndResumeFall}},
    {eMISSION_TYPE_STRONGBOX,       Clear,         read<&Board::getBigBoxCount_at_BoxType, BLOCK_TYPE_STRONGBOX>,     {"icon_block_special_strongbox.png",   220, 0.72f, 220.f, EffectAndResumeFall}},
    {eMISSION_TYPE_CABINET,         Collect,       read<&Board::getBreakCabinetCount>,                                {"icon_block_special_cookieoven.png",  220, 0.9f,  220.f, ChimeAndResumeFall}},
    {eMISSION_TYPE_WHITECHOCO,      Clear,         read<&Board::getBigBoxCount_at_BoxType, BLOCK_TYPE_WHITE_CHOCO_1>, {"icon_block_special_whitechoco.png",  220, 0.9f,  220.f, ChimeAndResumeFall}},
    {eMISSION_TYPE_BALLOON,         Collect,       read<&Board::collected, 7>,                                        {"icon_block_special_balloon.png",     2,   0.9f,  0.f}},
    {eMISSION_TYPE_COIN,            Count,         read<&Board::getBreakCoinCount>,                                   {"icon_block_special_coin.png",        220, 0.9f,  220.f}},
    {eMISSION_TYPE_CAKE,            Collect,       read<&Board::getBreakDynamiteCount>,                               {"icon_block_special_cake.png",        220, 0.9f,  220.f, ChimeAndResumeFall}},
    {eMISSION_TYPE_VASE,            Collect,       read<&Board::getBreakVaseCount>,                                   {"icon_block_special_bowl.png",        220, 0.9f,  220.f, ChimeAndResumeFall}},
    {eMISSION_TYPE_WEEDS,           ClearAndBoxes, read<&Board::getIceBlockCount, OBJECT_ICE_WEED>,                   {"icon_tile_weeds.png",                220, 0.9f,  222.f, ChimeAndResumeFall}},
};
// clang-format on

// A colour that no block has.
constexpr Row kUnusedColour{eMISSION_TYPE_NONE, Collect, [](const Board&) { return 0; }, {"icon_block0001.png", 2}};

// Searches the table from the top, so the rows may stand in any order. A type below
// eMISSION_TYPE_SCORE without a row gets kUnusedColour, which rests on the block types being
// numbered before the score. Any other type without a row gives null, which callers must check.
// The rows are constants with static storage, so the pointer stays valid.
const Row* rowOf(int type) {
    const Row* row = std::ranges::find(kRows, type, &Row::type);
    if (row != std::end(kRows)) return row;
    // The counter of kUnusedColour stays at 0, so a target of 10 keeps reading "10" and is not
    // met.
    return type < eMISSION_TYPE_SCORE ? &kUnusedColour : nullptr;
}

// MissionStrip looks for the " /" in this text to break it into two lines, so the pattern has to
// keep it.
std::string scoreText(int score, int target) {
    return formatText("%d / %d", score, target);
}

}  // namespace

// Counts the positive entries wherever they stand, while MissionStrip then walks the slots from 0
// up to the count. The stage must therefore list its targets from the front without gaps. The cap
// keeps the slot numbers below kMissionSlots.
int missionCountOf(const MapDataLight& stage) {
    const auto count = std::ranges::count_if(stage.TargetType, [](int type) { return type > 0; });
    return std::min(static_cast<int>(count), kMissionSlots);
}

MissionLook missionLookOf(int type, int colourCount) {
    const Row* row = rowOf(type);
    // A type without a row gets the defaults, whose empty icon means that there is nothing to
    // draw.
    MissionLook look = row ? row->look : MissionLook{};
    // Only 5 and 6 colours replace the icon; any other number keeps the one from the table.
    if (type == eMISSION_TYPE_PINWHEEL && colourCount == 5) look.icon = "icon_block_special_pinwheel02.png";
    if (type == eMISSION_TYPE_PINWHEEL && colourCount == 6) look.icon = "icon_block_special_pinwheel03.png";
    return look;
}

std::optional<std::string> missionStartText(int type, int target, const BoardAccessors& board) {
    const Row* row = rowOf(type);
    // The row for eMISSION_TYPE_SPECIAL_FISH has a counter but no icon, so it ends here, although
    // missionProgressOf still works for it.
    if (!row || row->look.icon.empty()) return std::nullopt;
    if (row->goal == Score) return scoreText(0, target);
    // Coins and the vase start from the board's counter, the rest from the full target. For a
    // Clear row that is the stage's own number, which missionProgressOf later replaces with the
    // board's count.
    const bool startsFromCounter = row->goal == Count || type == eMISSION_TYPE_VASE;
    return std::to_string(startsFromCounter ? row->counter(board) : target);
}

MissionProgress missionProgressOf(int type, int target, const BoardAccessors& board) {
    const Row* row = rowOf(type);
    // Without a row the score is shown against the target, but the target is not met, as met keeps
    // its default of false.
    if (!row) return {scoreText(board.getScore(), target)};

    const int count = row->counter(board);
    switch (row->goal) {
        // With a target of 10, 7 gathered reads "3", and the tenth makes it met.
        case Collect: return {std::to_string(target - count), count >= target};
        // The target plays no part here: it is met when the board has none left, whatever amount
        // the stage named.
        case Clear: return {std::to_string(count), count <= 0};
        // The text can read "0" while the target is still open, because the boxes affect only
        // whether it is met.
        case ClearAndBoxes: return {std::to_string(count), count <= 0 && !board.getIsExistBush()};
        // The text is capped but the test is not: 5200 of 5000 reads "5000 / 5000" and is met.
        case Score: return {scoreText(std::min(count, target), target), count >= target};
        case Count: break;
    }
    // Count breaks out of the switch to arrive here, where met is left at false.
    return {std::to_string(count)};
}

}  // namespace shoalkin
