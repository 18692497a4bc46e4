/*
 * Holds the table that ties each element to its first stage, family, usual target, furnishing
 * function and habits. The generator sorts a plan's elements by family, calls their functions on
 * one shared draft, and lets the habits limit the number of colours. The rows stand in order of
 * their first stage.
 */
#include "tools/campaign/generator/Elements.h"

#include "game/board/map/MissionType.h"
#include "tools/campaign/generator/Furnishing.h"

namespace campaign {
namespace {

using namespace shoalkin;
using namespace furnish;
using enum Family;

constexpr Element::Habits kSpansAreas{.spansAreas = true};
constexpr Element::Habits kFewColours{.mostColours = 5};
// The need for blasts keeps chooseColours from going up to six, and the cap of five is applied
// after all its rolls.
constexpr Element::Habits kBlasted{.needsBlasts = true, .mostColours = 5};
constexpr Element::Habits kBlastedInAreas{.spansAreas = true, .needsBlasts = true, .mostColours = 5};

// The flag spansAreas is set only where the furnishing function works through all the areas.
// Cupboards, tubs and cakes must do without it, because their targets count the blocks of the last
// area alone. A function may also set other targets than the one named here, as statues and
// dropObjects do.
constexpr Element kElements[] = {
    {"colours", 1, Tally, eMISSION_TYPE_BLOCK_1, colourTargets, {}},
    {"ice", 7, Floor, eMISSION_TYPE_ICE, ice, kSpansAreas},
    {"statues", 8, Floor, eMISSION_TYPE_HIDDEN_1X2, statues, kSpansAreas},
    {"drop objects", 12, Loose, eMISSION_TYPE_DROP_1, dropObjects, kFewColours},
    {"stones", 15, Wall, eMISSION_TYPE_STONE, stones, kSpansAreas},
    {"boulders", 15, Hindrance, eMISSION_TYPE_NONE, boulders, kSpansAreas},
    {"nets", 18, Hindrance, eMISSION_TYPE_NONE, nets, kSpansAreas},
    {"cookie cupboards", 21, Fixture, eMISSION_TYPE_CABINET, cupboards, {}},
    {"crates", 24, Hindrance, eMISSION_TYPE_NONE, crates, kSpansAreas},
    {"rockets", 26, Tally, eMISSION_TYPE_SPECIAL_HEIGHT, rocketTargets, kFewColours},
    {"bombs", 29, Tally, eMISSION_TYPE_SPECIAL_BOOM, bombTarget, kFewColours},
    {"mailboxes", 31, Fixture, eMISSION_TYPE_MAILBOX, mailboxes, {}},
    {"points", 33, Tally, eMISSION_TYPE_SCORE, scoreTarget, {}},
    {"coins", 36, Loose, eMISSION_TYPE_COIN, coins, {.needsCompany = true}},
    {"rainbow pearls", 39, Tally, eMISSION_TYPE_SPECIAL_FIVE, rainbowTarget, {.needsCompany = true, .mostColours = 4}},
    {"fish biscuits", 41, Loose, eMISSION_TYPE_PET_SNACK, snacks, {}},
    {"pinwheels", 51, Fixture, eMISSION_TYPE_PINWHEEL, pinwheels, {}},
    {"balloons", 61, Loose, eMISSION_TYPE_BALLOON, balloons, kFewColours},
    {"chocolate", 71, Wall, eMISSION_TYPE_WHITECHOCO, chocolate, kBlastedInAreas},
    {"seaweed boxes", 81, Floor, eMISSION_TYPE_WEEDS, seaweedBoxes, kFewColours},
    {"weeds", 81, Floor, eMISSION_TYPE_WEEDS, weeds, kSpansAreas},
    {"gold", 91, Floor, eMISSION_TYPE_FILL_INFECTION, gold, {.spansAreas = true, .mostColours = 5}},
    {"treasure chests", 101, Fixture, eMISSION_TYPE_STRONGBOX, chests, kBlastedInAreas},
    {"butterflies", 121, Wall, eMISSION_TYPE_BUTTERFLY, butterflies, {}},
    {"keys", 141, Fixture, eMISSION_TYPE_BOX, keys, {}},
    {"ink", 161, Floor, eMISSION_TYPE_ICE_INFECTION, ink, kSpansAreas},
    {"duckling tubs", 181, Fixture, eMISSION_TYPE_DROP_1, tubs, kFewColours},
    {"piggy banks", 201, Loose, eMISSION_TYPE_PIG, pigs, kBlasted},
    {"urchins", 261, Wall, eMISSION_TYPE_STONE_INFECTION, urchins, kSpansAreas},
    {"vases", 291, Loose, eMISSION_TYPE_VASE, vases, {}},
    {"magic hats", 321, Fixture, eMISSION_TYPE_BLOCK_6, hats, kFewColours},
    {"cakes", 351, Fixture, eMISSION_TYPE_CAKE, cakes, kFewColours},
};

}  // namespace

// The table lives as long as the program, so plans can keep plain pointers to its elements.
std::span<const Element> elements() {
    return kElements;
}

}  // namespace campaign
