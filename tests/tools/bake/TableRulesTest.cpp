/*
 * Checks the rules for game tables by spoiling the real ones. Each case reads the shipped tables
 * anew, changes one cell in memory and expects a complaint that names the changed line and the
 * broken rule. The files on disk stay as they are. A last test uses tiny tables of its own for a
 * missing table, a missing column and a row that is too short.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/bake/base/Strings.h"
#include "tools/bake/tables/TableRules.h"

namespace bake {
namespace {

// One cell of a shipped table, spoilt.
struct Damage {
    const char* table;
    // Counts from 0 through Table::rows(), so it is not a line number.
    size_t row;
    const char* column;
    const char* value;
    // A part of the message is enough; the place is checked apart from it.
    const char* complaint;
};

// Gives the line that it changed.
int spoil(SourceFile& source, const Damage& damage) {
    // Parsed only to learn where the heading and the row stand. The edit is made in the raw lines,
    // so the other lines keep their text and their numbers.
    const Table table(source);
    const int line = table.rows().at(damage.row).place.line;
    std::vector<std::string> lines = splitLines(source.text);
    const std::vector<std::string> columns = split(lines[table.place().line - 1], ',');
    std::vector<std::string> cells = split(lines[line - 1], ',');
    // Lines count from 1, hence the - 1 above. A column that the heading lacks gives an index past
    // the last cell of a full row, and at() throws instead of spoiling some other cell.
    cells.at(std::ranges::find(columns, damage.column) - columns.begin()) = damage.value;
    lines[line - 1].clear();
    for (size_t i = 0; i < cells.size(); ++i) lines[line - 1] += (i > 0 ? "," : "") + cells[i];
    source.text.clear();
    for (const std::string& each : lines) source.text += each + "\n";
    return line;
}

std::vector<std::string> complaintsAbout(const std::vector<SourceFile>& sources) {
    Problems problems;
    // The tables refer to texts by number, so they are checked against the real texts. That is how
    // 99999 is found to be missing.
    const Texts texts(readSources(CONTENT_FOLDER "/texts", ".txt"), problems);
    checkTables({sources.begin(), sources.end()}, texts, "tables", problems);
    return problems.lines();
}

TEST(TableRules, NameTheRowThatBreaksWhatTheGameReliesOn) {
    const Damage cases[] = {
        {"data/roulette.csv", 3, "percent", "1", "percent rises"},
        {"data/roulette.csv", 0, "rewardtype", "4", "hold the boosters"},
        {"data/Attendance.csv", 9, "day", "10", "day 9 belongs here"},
        {"data/aquarium_creature_event.csv", 0, "Event_Day", "32", "Monday"},
        {"data/aquarium_fish.csv", 1, "sortindex", "999", "without gaps"},
        {"data/aquarium_fish.csv", 1, "limitPuzzle", "999#5", "0#stage"},
        {"data/aquarium_fish.csv", 1, "price", "5@6", "3 numbers"},
        {"data/aquarium_deco.csv", 0, "nameindex", "99999", "there is no text 99999"},
        {"data/aquarium_achievement.csv", 0, "kind", "three", "a whole number"},
        {"data/InAppShop.csv", 0, "Index", "0", "Index is not 0"},
        {"Language_ko.csv", 5, "Text", "-1", "the text is empty"},
    };
    for (const Damage& damage : cases) {
        std::vector<SourceFile> sources = readSources(CONTENT_FOLDER "/tables", ".csv");
        // The result of find is dereferenced at once, so a case must name a table that exists.
        const int line = spoil(*std::ranges::find(sources, damage.table, &SourceFile::name), damage);
        EXPECT_THAT(complaintsAbout(sources),
                    testing::Contains(testing::AllOf(testing::HasSubstr(Place{damage.table, line}.text() + ":"),
                                                     testing::HasSubstr(damage.complaint))));
    }
}

TEST(TableRules, ReportAMissingTableOrColumnAndARaggedRow) {
    // The first string is the path shown in messages, the second the name by which the table is
    // known. "kind" does not pass for "Kind": case counts.
    const auto complaints = complaintsAbout({{"d.csv", "data/aquarium_deco.csv", "kind,price\n"}});
    EXPECT_THAT(complaints, testing::IsSupersetOf({"d.csv:1: the column 'Kind' is missing",
                                                   "tables/data/news.csv: the table is missing"}));
    // The heading has two columns and the row one cell, which already fails when the table is
    // parsed.
    EXPECT_THROW(Table({"t.csv", "t.csv", "a,b\n1\n"}), SourceError);
}

}  // namespace
}  // namespace bake
