/*
 * Reads short texts with CCSVReader and splitInts and checks the cells and numbers that come out.
 * Row 0 is the header and data starts at row 1; a cell is found by its row and header name.
 * Something missing gives null as text and 0 as a number, so callers need no check before asking
 * for a number.
 */
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/data/CCSVReader.h"
#include "game/core/data/Tokens.h"

namespace shoalkin {
namespace {

CCSVReader read(std::string_view text) {
    CCSVReader reader;
    reader.CSVRead(text);
    return reader;
}

TEST(CCSVReaderTest, ReadsWholeCellsWhateverEndsTheLines) {
    // The row count includes the header. The blank line in the second text adds no row, and the
    // third has a byte order mark and no final line end. The mark is a literal of its own because
    // the letter a after it would be read as another hex digit.
    for (const char* text : {"a,b\r\n1,10\r\n2,20\r\n", "a,b\n1,10\n\n2,20\n",
                             "\xEF\xBB\xBF"
                             "a,b\r\n1,10\r\n2,20"}) {
        const CCSVReader reader = read(text);
        EXPECT_EQ(reader.rowCount(), 3) << text;
        EXPECT_EQ(reader.getDataVal(1, "a"), 1) << text;
        EXPECT_STREQ(reader.getDataChar(1, "b"), "10") << text;
        EXPECT_STREQ(reader.getDataChar(2, "b"), "20") << text;
    }
}

TEST(CCSVReaderTest, UnquotesCellsAndBreaksLines) {
    // A doubled quote gives one quote, and an unclosed one swallows the comma, leaving no second
    // cell. %n becomes a line break while another % stays. A cell of exactly -1 has no text, but a
    // space before it keeps it.
    const struct {
        const char* line;
        const char* first;
        const char* second;
    } cases[] = {
        {R"("one, two",x)", "one, two", "x"},
        {R"("say ""hi""",x)", R"(say "hi")", "x"},
        {R"("in"side,x)", "inside", "x"},
        {R"("never closed,x)", "never closed,x", nullptr},
        {"up%ndown%n100%,", "up\ndown\n100%", ""},
        {",", "", ""},
        {"-1, -1", nullptr, " -1"},
    };
    for (const auto& [line, first, second] : cases) {
        const CCSVReader reader = read(std::string("a,b\r\n") + line);
        // EXPECT_STREQ accepts null on both sides as equal, so null in the table means no text and
        // differs from an empty string.
        EXPECT_STREQ(reader.getDataChar(1, "a"), first) << line;
        EXPECT_STREQ(reader.getDataChar(1, "b"), second) << line;
    }
}

TEST(CCSVReaderTest, WhatIsMissingReadsAsNothing) {
    // Here the blank line ends in \r\n and does keep its row, so word is row 2 and 1,2,3 is row 3.
    const CCSVReader reader = read("a,b\r\n\r\nword\r\n1,2,3\r\n");
    EXPECT_EQ(reader.rowCount(), 4);
    EXPECT_EQ(reader.columnCount(), 3);
    EXPECT_EQ(reader.getDataChar(1, "a"), nullptr);
    EXPECT_EQ(reader.getDataVal(2, "a"), 0);
    EXPECT_EQ(reader.getDataChar(2, "b"), nullptr);
    // Header names are case-sensitive.
    EXPECT_EQ(reader.getDataVal(3, "A"), 0);
    EXPECT_EQ(reader.getDataVal(4, "a"), 0);
    EXPECT_EQ(reader.getDataVal(-1, "a"), 0);
    EXPECT_FALSE(CCSVReader().CSVRead("\xEF\xBB\xBF"));
}

TEST(CCSVReaderTest, ARepeatedHeaderGivesItsFirstNumberAndItsFirstText) {
    const CCSVReader reader = read("a,a\r\n-1,7");
    // The number comes from the first column. The text lookup passes over that column, because -1
    // counts as no text, and finds 7.
    EXPECT_EQ(reader.getDataVal(1, "a"), -1);
    EXPECT_STREQ(reader.getDataChar(1, "a"), "7");
}

TEST(CCSVReaderTest, NumbersTruncateTowardZeroAndNeverOverflow) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    const CCSVReader reader = read("a,b,c\r\n-2.9,1e99,nan");
    const CsvRow row = reader.dataRows().front();
    EXPECT_EQ(row.integer("a"), -2);
    EXPECT_EQ(row.integer("b"), kMost);
    EXPECT_EQ(row.integer("c"), 0);
    // Empty pieces are dropped, including those at both ends. A number may have a space before it
    // and letters after it, a piece without digits gives 0, and values too large for an int stop
    // at its limits.
    EXPECT_THAT(splitInts("@ 12x@@-3@+4@no@99999999999999999999@-99999999999@", '@'),
                testing::ElementsAre(12, -3, 4, 0, kMost, kLeast));
}

}  // namespace
}  // namespace shoalkin
