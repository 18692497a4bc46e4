/*
 * Holds the demonstrations as a constant table and looks them up by stage. A row gives the stage,
 * a name, the text's id, the seconds until the board is cleared, a first move and perhaps a
 * second. The rows last for the whole run, so callers may keep the pointers and the span.
 */
#include "game/tutorial/DemoScripts.h"

#include <algorithm>

namespace shoalkin {
namespace {

// A second move starts from the board as the first has left it: the Rocket row drags to {4, 4} and
// then taps that same cell.
constexpr DemoMove drag(Cell from, Cell to) {
    return {from, to};
}

// Leaves `to` empty, which is what tells a tap from a drag.
constexpr DemoMove tap(Cell cell) {
    return {cell};
}

// clang-format off
constexpr DemoScript kScripts[] = {
    {1,   "Match_3_Block",  801, 2.f, drag({4, 5}, {4, 4})},
    {2,   "Rocket",         802, 3.f, drag({4, 5}, {4, 4}), tap({4, 4})},
    {3,   "Bomb",           803, 3.f, drag({3, 5}, {4, 5}), drag({4, 4}, {4, 3})},
    {4,   "Equal",          805, 3.f, drag({4, 5}, {4, 4}), drag({4, 4}, {4, 3})},
    {5,   "Missile",        804, 4.f, drag({5, 5}, {4, 5}), drag({4, 4}, {4, 3})},
    {6,   "PowerfulBomb",   806, 4.f, drag({4, 5}, {4, 4})},
    {7,   "IceTile",        831, 2.f, drag({5, 5}, {5, 4})},
    {8,   "Hidden",         832, 2.f, drag({3, 4}, {4, 4})},
    {12,  "Drop",           833, 2.f, drag({4, 4}, {5, 4})},
    {21,  "Cabinet",        823, 3.f, drag({5, 3}, {5, 2})},
    {31,  "Mail",           842, 3.f, drag({4, 5}, {4, 4})},
    {41,  "Tube",           840, 2.f, drag({4, 4}, {4, 3})},
    {51,  "PinWheel",       841, 5.f, drag({4, 4}, {4, 3})},
    {61,  "Balloon",        835, 5.f, drag({4, 4}, {4, 3})},
    {71,  "Statue",         824, 3.f, tap({4, 4})},
    {81,  "Bush",           825, 3.f, drag({6, 4}, {5, 4})},
    {91,  "InfectionGood",  836, 3.f, drag({4, 5}, {4, 4})},
    {101, "StrongBox",      843, 3.f, tap({4, 5})},
    {121, "ButterFly",      834, 2.f, drag({4, 5}, {4, 4})},
    {141, "Jewelry",        838, 2.f, drag({4, 5}, {4, 4})},
    {161, "InfectionBad",   839, 2.f, drag({4, 5}, {4, 4})},
    {181, "BirdHouse",      826, 3.f, drag({6, 4}, {5, 4})},
    {201, "Pig",            844, 2.f, drag({4, 5}, {4, 4})},
    {261, "InfectionStone", 837, 2.f, drag({4, 5}, {4, 4})},
    {291, "Vase",           827, 2.f, drag({5, 3}, {5, 4})},
    {321, "MagicHat",       828, 3.f, drag({6, 3}, {5, 3})},
    {351, "Dynamite",       829, 2.f, drag({5, 3}, {5, 4})},
};
// clang-format on

}  // namespace

std::span<const DemoScript> demoScripts() {
    return kScripts;
}

const DemoScript* demoScriptFor(int stage) {
    const DemoScript* script = std::ranges::find(kScripts, stage, &DemoScript::stage);
    // A failed search ends one past the last row, which must not be read, so it becomes null.
    // Stage 8 has a row; stage 9 has none.
    return script == std::end(kScripts) ? nullptr : script;
}

}  // namespace shoalkin
