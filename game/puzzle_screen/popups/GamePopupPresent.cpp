/*
 * Builds the streak gift's notice, ticks the gift that the present streak has reached, and marks
 * the lesson as finished as soon as the popup is built, without waiting for OK.
 */
#include "game/puzzle_screen/popups/GamePopupPresent.h"

#include <algorithm>

#include "game/core/user/GameUserData.h"
#include "game/puzzle_screen/PuzzleTexts.h"
#include "game/ui/Layout.h"
#include "game/ui/Texts.h"

namespace shoalkin {

namespace {

// The foot of each of the picture's three gifts.
constexpr Vec2 kStreakMarks[] = {{145.f, 20.f}, {275.f, 35.f}, {406.f, 70.f}};

}  // namespace

void GamePopupPresent::fnInit() {
    buildNotice({.title = text_id::kStreakGiftTitle,
                 .picture = "img_present.png",
                 .message = text_id::kStreakGiftExplained,
                 .caption = text_id::kOk,
                 .okRule = {.noGuide = true}});
    // Streaks beyond the last mark stay on it: 5 becomes 3 and ticks the third gift, while 0 ticks
    // none.
    const int streak = std::min(userData().getPresentStack(), static_cast<int>(std::size(kStreakMarks)));
    if (picture() && streak >= 1) addFrame(*picture(), "mark_play_check0009.png", kStreakMarks[streak - 1]);
    userData().finishLesson(Feature::Present);
}

}  // namespace shoalkin
