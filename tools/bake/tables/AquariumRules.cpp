/*
 * Checks the aquarium's tables: fish, decorations, themes, theme decorations and creature events.
 * Each check takes one table, states rules for whole columns first where it has them, then goes
 * through the rows and reports through TableCheck::require. Fish and decorations share the rules
 * for unlocking and for shop order, and theme decorations also look up the theme table.
 */
#include "tools/bake/tables/AquariumRules.h"

#include <algorithm>
#include <chrono>

#include "tools/bake/base/Strings.h"

namespace bake {
namespace {

using Row = Table::Row;

constexpr int kTutorialFish = 4;
constexpr int kStartingCoins = 500;
constexpr int kWhale = 101;
constexpr int kNoGame = 999;
constexpr int kThemeCount = 6;
constexpr int kDecorationKinds = 60;

// The number of clears that unlocks the creature.
int unlockStage(const TableCheck& table, const Row& row) {
    // "0#12" gives 12, and "999#0" gives 0.
    const std::vector<int> limit = row.integers("limitPuzzle", '#');
    const bool wellFormed = limit.size() == 2 && (limit[0] == 0 || (limit[0] == kNoGame && limit[1] == 0));
    table.require(row, wellFormed, "limitPuzzle is 0#stage or 999#0");
    // A malformed cell gives -1, which passes the unlock rules in the row loops of checkFish and
    // checkDecorations, so the bad text doesn't cause a misleading second report there.
    return wellFormed ? limit[1] : -1;
}

// The shop places its slots by sortindex, and event creatures have a page of their own.
void requireShopOrder(const TableCheck& table) {
    // Each page is numbered by itself, so an event row and an ordinary row may both have place 1.
    for (const bool event : {false, true}) {
        const auto onPage = [&](const Row& row) { return (row.integer("event") != 0) == event; };
        const auto count = std::ranges::count_if(table.rows(), onPage);
        std::set<int> seen;
        for (const Row& row : table.rows()) {
            if (!onPage(row)) continue;
            const int place = row.integer("sortindex");
            // As many different places as rows, all between 1 and that number, leave no gap. Of 1,
            // 2, 4 the 4 fails because it is above 3, and of 1, 2, 2 the second 2 fails because
            // insert finds it taken.
            table.require(row, place >= 1 && place <= count && seen.insert(place).second,
                          "sortindex runs from 1 without gaps or repeats, among event rows and among the others");
        }
    }
}

// With '^' and '#', the text "1#20#30^2#5#6" is two triples. A part with two or four numbers, or
// with something that is no number, fails the whole text.
bool isTriples(const std::string& text, char between, char within) {
    return std::ranges::all_of(split(text, between), [&](const std::string& triple) {
        const std::vector<std::string> numbers = split(triple, within);
        return numbers.size() == 3 &&
               std::ranges::all_of(numbers, [](const std::string& n) { return parseNumber(n).has_value(); });
    });
}

void checkTutorialFish(const TableCheck& table) {
    const Row* row = table.rowWith("kind", kTutorialFish);
    // Leaves before the row is used, as the rules below need one.
    if (!row) return table.require(false, "kind 4, the tutorial's fish, is missing");
    table.require(*row,
                  unlockStage(table, *row) == 0 && row->integer("sortindex") == 1 && row->integer("daily") == 0 &&
                      row->integer("event") == 0,
                  "the tutorial's fish is the first on sale, from the start");
    // Every number in the price must be within the starting coins, whichever of them applies.
    table.require(*row,
                  std::ranges::all_of(row->integers("price", '@'), [](int price) { return price <= kStartingCoins; }),
                  "the tutorial's fish costs at most the 500 starting coins");
}

}  // namespace

void checkFish(const TableCheck& table) {
    table.requireUnique("kind");
    table.requireTexts("nameindex");
    table.requireListLength("price", '@', 3);
    requireShopOrder(table);
    checkTutorialFish(table);
    table.require(table.rowWith("kind", kWhale), "kind 101, the whale, is missing");
    for (const Row& row : table.rows()) {
        // Daily and event fish may have an unlock stage of 0, because they are not on ordinary
        // sale.
        const bool onSale = row.integer("daily") == 0 && row.integer("event") == 0;
        // A second open fish would start the new-fish guide in the middle of the tutorial.
        table.require(row, unlockStage(table, row) != 0 || !onSale || row.integer("kind") == kTutorialFish,
                      "only the tutorial's fish is open at the start");
        const std::vector<int> animations = row.integers("animation", '!');
        // The test for an empty list must come first: neither animations[0] nor the maximum exists
        // without an element.
        table.require(row, !animations.empty() && animations[0] == 1 && std::ranges::max(animations) <= 3,
                      "animation is ids up to 3 joined by '!', and starts with 1");
        table.require(row, row.text("eyeinfo") == "-1" || isTriples(row.text("eyeinfo"), '^', '#'),
                      "eyeinfo is size#x#y joined by '^'");
    }
}

void checkDecorations(const TableCheck& table) {
    table.requireUnique("Kind");
    table.requireRange("Kind", 1, kDecorationKinds);
    table.require(table.rowWith("Kind", 1), "Kind 1 is missing");
    table.requireTexts("nameindex");
    table.requireListLength("price", '@', 3);
    table.requireRange("decocondition", 1, 2);
    requireShopOrder(table);
    for (const Row& row : table.rows()) {
        // Only a real unlock stage above 0 needs the condition. Decorations that are there from
        // the start pass with any value.
        table.require(row, unlockStage(table, row) <= 0 || row.integer("limitPuzzleCondition") != 0,
                      "an unlock is announced only when limitPuzzleCondition is not 0");
    }
}

void checkThemes(const TableCheck& table) {
    table.requireUnique("index");
    table.requireRange("index", 1, kThemeCount);
    table.requireTexts("title");
    const Row* first = table.rowWith("index", 1);
    // A missing theme 1 breaks the same rule, and the test for it keeps the null pointer from
    // being read.
    table.require(first && first->integer("limitlevel") == 0, "theme 1 is there from the start");
    for (const Row& row : table.rows()) {
        for (const char* column : {"AllDeco", "DecoPart"}) {
            table.require(row, row.text(column) == "-1" || isTriples(row.text(column), '!', '@'),
                          "areas are picture@x@y joined by '!'");
        }
    }
}

void checkThemeDecorations(const TableCheck& table) {
    table.requireUnique("index");
    // Gathered once before the loop, from another table than the one being checked.
    const std::set<int> themes = table.valuesIn(kThemeTable, "index");
    for (const Row& row : table.rows()) {
        table.require(row, themes.contains(row.integer("theme_index")), "there is no such theme");
        const std::string& parent = row.text("parent_FileName");
        // A name that equals its own base name has no folder in it, which is how a frame is told
        // from a path.
        table.require(row, parent.starts_with("img/") || parent == baseName(parent),
                      "parent_FileName is an img/ path or a frame");
        table.require(row, row.text("FileName") == baseName(row.text("FileName")), "FileName is a frame's name");
    }
}

void checkCreatureEvents(const TableCheck& table) {
    using namespace std::chrono;
    for (const Row& row : table.rows()) {
        const year_month_day date =
            year(row.integer("Event_Year")) / row.integer("Event_Mon") / row.integer("Event_Day");
        // ok() rejects a day that doesn't exist, such as the 31st of a month with 30 days, before
        // the weekday is worked out from it.
        table.require(row, date.ok() && weekday(date) == Monday, "an event begins on a Monday");
    }
}

}  // namespace bake
