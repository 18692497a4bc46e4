/*
 * Holds the per-popup behaviour as two constant tables and answers lookups from them. `traitsOf`
 * searches the rows by number and falls back to default traits, while `tickedPopups` hands out a
 * separate ordered list. The two tables are independent: a popup can be ticked without having a
 * row, as `ePOPUP_NUMBER_HEART_LACK` is, and a row alone does not get a popup ticked. Nothing here
 * changes at run time, so the results may be kept for as long as the program runs.
 */
#include "game/ui/popup/PopupTraits.h"

#include <algorithm>

namespace shoalkin {

namespace {

using enum Dismissal;
// These short names keep the table columns narrow. They also avoid a clash: `Dismissal` is opened
// with `using enum`, so a bare `Close` in a row means `Dismissal::Close`, and the value of the
// same name in `AdCompletion` needs another way to be written.
constexpr auto kNoReward = AdCompletion::Close;
// Differs from the default of `PopupTraits`, which closes without a reward. A popup that should
// pay out after its ad therefore needs a row that says so.
constexpr auto kReward = AdCompletion::RewardAndClose;
// Used by the roulette row alone, where the popup remains open after the reward.
constexpr auto kStays = AdCompletion::RewardAndStay;

// A row is found by its number and not by its position, so rows may stand in any order and numbers
// may be left out. If a number were entered twice, the first row would win and the second would
// have no effect.
struct Row {
    ePOPUP_NUMBER number;
    // Filled by position in the order in which `PopupTraits` declares its members. The first two
    // columns share a type, as do the two flags, so swapped values or reordered members would
    // still compile and quietly change behaviour. A trailing value that is left out keeps its
    // default: `raisedBy` is 0 except in the exit row, which adds 100 to the z-order from its
    // place on the stack.
    PopupTraits traits;
};

// A number without a row has the default traits.
// clang-format off
constexpr Row kRows[] = {
    // number                                back key                    outside touch               watched ad curtain ad button
    {ePOPUP_NUMBER_MESSAGE_BOX,             {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_THEME,                   {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_OPTION,                  {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_GO_TO_INVEN,             {Close,                      Close,                      kReward,   false, false}},
    {ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT,     {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_CREATURE_COMPLETE,       {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_LACK_OF_COIN,            {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_LANGUAGE_CHANGE,         {ReturnToOptions,            ReturnToOptions,            kReward,   true,  true}},
    {ePOPUP_NUMBER_GOOGLE_PLAY,             {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_ATTENDANCE,              {PressOwnButton,             PressOwnButton,             kReward,   true,  true}},
    {ePOPUP_NUMBER_EXIT,                    {Close,                      Close,                      kReward,   true,  true, 100}},
    {ePOPUP_NUMBER_TEXT_POPUP,              {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_CONGRATS,                {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_REVIEW,                  {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_OPINION,                 {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_TUTORIAL_SKIP,           {CloseAndShowArrow,          CloseAndShowArrow,          kReward,   true,  true}},
    {ePOPUP_NUMBER_UNUSED_18,               {Stay,                       Stay,                       kNoReward, false, false}},
    {ePOPUP_NUMBER_THEME_UNLOCK_INFO,       {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST,  {CloseAfterTutorial,         CloseAfterTutorial,         kReward,   true,  true}},
    {ePOPUP_NUMBER_UNUSED_21,               {Stay,                       Stay,                       kNoReward, false, false}},
    {ePOPUP_NUMBER_TREASURE_BOX,            {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_TREASURE_BOX_RESULT,     {CloseAndOpenChest,          CloseAndOpenChest,          kReward,   true,  true}},
    {ePOPUP_NUMBER_ACHIEVEMENT,             {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_HARD_PUZZLE,             {Stay,                       Stay,                       kReward,   true,  true}},
    {ePOPUP_NUMBER_UNUSED_26,               {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_LOCK_CREATURE,           {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_CLOUD_SAVE_LOAD,         {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_TERMS,                   {Stay,                       Stay,                       kReward,   true,  true}},
    {ePOPUP_NUMBER_CREATURE_OVER_LIMIT,     {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_ROULETTE,                {PressOwnButton,             Stay,                       kStays,    true,  true}},
    {ePOPUP_NUMBER_LACK_OF_EVENT_COIN,      {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_NEWS,                    {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_EVENT_INFO,              {Close,                      Close,                      kReward,   true,  true}},
    {ePOPUP_NUMBER_ACUARIUM_BUY_FISH,       {CloseWithListAfterTutorial, CloseWithListAfterTutorial, kNoReward, true,  false}},
    {ePOPUP_NUMBER_ACUARIUM_BUY_DECO,       {CloseWithList,              CloseWithList,              kNoReward, false, false}},
    {ePOPUP_NUMBER_START_INFO,              {CloseOrPressInLevel,        CloseOrStayInLevel,         kReward,   false, false}},
    {ePOPUP_NUMBER_TUTORIAL,                {Close,                      Stay,                       kNoReward, false, false}},
    {ePOPUP_NUMBER_FAIL,                    {PressOwnButton,             Stay,                       kReward,   false, false}},
    {ePOPUP_NUMBER_MISSION_INFO,            {Stay,                       Stay,                       kNoReward, false, false}},
    {ePOPUP_NUMBER_RESULT,                  {PressOwnButton,             Stay,                       kNoReward, false, false}},
    {ePOPUP_NUMBER_IN_APP_SHOP,             {Close,                      Stay,                       kNoReward, false, false}},
    {ePOPUP_NUMBER_BUY_IN_GAME_ITEM,        {CloseAndRestoreHud,         CloseAndRestoreHud,         kNoReward, false, false}},
    {ePOPUP_NUMBER_FREE_BOOSTER,            {Stay,                       Stay,                       kNoReward, false, false}},
    {ePOPUP_NUMBER_PRESENT_FAIL,            {Stay,                       Close,                      kNoReward, false, false}},
};
// clang-format on

constexpr ePOPUP_NUMBER kTickOrder[] = {
    ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST,
    ePOPUP_NUMBER_ACHIEVEMENT,
    ePOPUP_NUMBER_ROULETTE,
    ePOPUP_NUMBER_ACUARIUM_BUY_FISH,
    ePOPUP_NUMBER_ACUARIUM_BUY_DECO,
    ePOPUP_NUMBER_HEART_LACK,
    ePOPUP_NUMBER_AQUA_ROULETTE,
    ePOPUP_NUMBER_HEART_INF,
    ePOPUP_NUMBER_FAIL,
    ePOPUP_NUMBER_RESULT,
    ePOPUP_NUMBER_IN_APP_SHOP,
    ePOPUP_NUMBER_FREE_BOOSTER,
    ePOPUP_NUMBER_START_INFO,
    ePOPUP_NUMBER_BUY_BOOSTER_ITEM,
    ePOPUP_NUMBER_BUY_IN_GAME_ITEM,
    ePOPUP_NUMBER_FIRST_PACKAGE,
    ePOPUP_NUMBER_CONGRATS,
};

}  // namespace

// Answers for every number, with or without a row. `ePOPUP_NUMBER_FAIL` has one: the back key
// presses its own button, an outside touch does nothing, and a watched ad rewards and closes.
// `ePOPUP_NUMBER_HEART_FULL` has none, so both inputs close it, an ad closes it without a reward,
// and it follows neither the curtain switch nor the ad state.
const PopupTraits& traitsOf(ePOPUP_NUMBER number) {
    // Static because the function returns a reference, which must outlive the call. It can be
    // declared without an initialiser only while each member of `PopupTraits` has a default value
    // of its own.
    static constexpr PopupTraits kDefault;
    // Walks the rows from the top and compares the `number` of each one. The table is short and of
    // fixed size, so it needs no index that would have to be kept in step with it.
    const auto* row = std::ranges::find(kRows, number, &Row::number);
    // The end of the table means that no row matched, and must be tested before `row` is
    // dereferenced. Both branches name constant objects of the same type, so the result refers to
    // the table or to the default and not to a temporary copy.
    return row == std::end(kRows) ? kDefault : row->traits;
}

std::span<const ePOPUP_NUMBER> tickedPopups() {
    // The span copies nothing and stays valid because the array has static storage. Its order is
    // the tick order, so moving an entry changes which popup does its frame work first.
    return kTickOrder;
}

}  // namespace shoalkin
