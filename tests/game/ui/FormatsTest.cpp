/*
 * Checks the text helpers that need no scene: placeholder filling and the countdown and clock
 * texts. Each case compares a whole output string, so padding and separators are covered as well.
 */
#include <gtest/gtest.h>

#include "game/ui/Countdown.h"
#include "game/ui/TextFormat.h"

namespace shoalkin {
namespace {

TEST(TextFormat, FillsPlaceholdersInOrder) {
    EXPECT_EQ(formatText("%s: %d of %i, 100%%", std::string("Fish"), 2, -3), "Fish: 2 of -3, 100%");
    // The minus sign counts towards the width, so -7 in %03d becomes -07, while 123 in %02d is not
    // cut.
    EXPECT_EQ(formatText("%02d|%3d|%03d|%02d", 7, 7, -7, 123), "07|  7|-07|123");
}

TEST(TextFormat, ShowsWhatItCannotFillLiterally) {
    // A number passes over placeholders of other kinds: 5 skips %s, %n and %x and fills the first
    // %d. The second %d has no argument left and stays as written.
    EXPECT_EQ(formatText("%s%n%x %d %d", 5), "%s%n%x 5 %d");
    EXPECT_EQ(formatText("%99999999d 50% off %", 5), "%99999999d 50% off %");
    // Inserted text is not scanned again: the string skips %d, fills %s, and its own %d remains.
    EXPECT_EQ(formatText("%d %s", "%d"), "%d %d");
    EXPECT_EQ(formatText(std::string(600, 'x') + "%d", 5), std::string(600, 'x') + "5");
}

TEST(Countdown, ShowsTheLargestUnits) {
    // In the last row 2 days, 5 hours and 61 seconds give 02:05 as days and hours, or 2 * 24 + 5 =
    // 53 hours and 1 minute. Negative time gives an empty countdown but a clock at zero.
    const struct {
        int seconds;
        const char *countdown, *inHours, *clock, *shortClock;
    } cases[] = {
        {-4, "", "", "00:00:00", "00:00"},
        {9, "00:09", "00:09", "00:00:09", "00:09"},
        {3599, "59:59", "59:59", "00:59:59", "59:59"},
        {3900, "01:05", "01:05", "01:05:00", "01:05:00"},
        {2 * 86400 + 5 * 3600 + 61, "02:05", "53:01", "53:01:01", "53:01:01"},
    };
    for (const auto& [seconds, countdown, inHours, clock, shortClock] : cases) {
        EXPECT_EQ(countdownText(seconds), countdown);
        EXPECT_EQ(countdownText(seconds, DayForm::HoursAndMinutes), inHours);
        EXPECT_EQ(clockText(seconds), clock);
        EXPECT_EQ(shortClockText(seconds), shortClock);
    }
}

}  // namespace
}  // namespace shoalkin
