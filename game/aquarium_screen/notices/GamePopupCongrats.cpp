/*
 * Shows a picture and a game's name and, if asked, a clock that runs down to local midnight and
 * then closes the popup. fnInit builds the frame once, while fnFill rebuilds the content from the
 * arguments. A non-null countdown_ is what makes fnTick do anything.
 */
#include "game/aquarium_screen/notices/GamePopupCongrats.h"

#include "engine/services/WallClock.h"
#include "game/aquarium_screen/AquariumTexts.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/Countdown.h"
#include "game/ui/PopupArgs.h"

namespace shoalkin {
namespace {

constexpr Color kNameColor{81, 159, 165};

std::int64_t midnightAfter(std::int64_t time) {
    std::tm day = wallClock().toLocal(time);
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    // The day may run past the end of the month: 31 January becomes 32 January, which fromLocal
    // has to carry over to 1 February.
    ++day.tm_mday;
    return wallClock().fromLocal(day);
}

// 0 unless the daily missions were last renewed today.
std::int64_t secondsLeftOfMissionDay() {
    const std::int64_t now = wallClock().seconds();
    const std::int64_t midnight = midnightAfter(now);
    // Two times lie on the same local day when they share the next midnight. With a renewal at
    // 08:00 and the clock at 22:00, this gives 7200.
    return midnightAfter(userData().getDailyMissionUpdateTime()) == midnight ? midnight - now : 0;
}

}  // namespace

void GamePopupCongrats::fnInit() {
    buildPlain(text_id::aquarium::kAllStagesCleared, text_id::kGetIt);
    bindClose(OKBtn);
}

void GamePopupCongrats::fnFill() {
    const auto& wanted = args<CongratsArgs>();
    fnGameNameSetting(wanted.name, wanted.countdown);
}

// With no time left, even on the first tick, it closes. Below one second the text is left as it
// was, so the clock rests on 00:00:01 until then.
void GamePopupCongrats::fnTick(float dt) {
    if (!countdown_ || getCloseAction()) return;
    if (secondsLeft_ <= 0.f) return close();
    secondsLeft_ -= dt;
    if (secondsLeft_ >= 1.f) countdown_->setText(clockText(static_cast<int>(secondsLeft_)));
}

void GamePopupCongrats::fnGameNameSetting(const std::string& name, bool countdown) {
    clearContent();
    // The old label went with the content, so fnTick must not keep a pointer to it.
    countdown_ = nullptr;
    if (Sprite* picture = addPicture("popup/congrats/ico_congrats.png", 402.f)) picture->setPositionX(318.f);
    if (!countdown) {
        addLine(name, 190.f, 60.f, kNameColor);
        return;
    }
    addLine(name, 205.f, 48.f, kNameColor);
    countdown_ = &addLine("00:00:00", 0.215f * kTallFrame.height, 36.f);
    secondsLeft_ = static_cast<float>(secondsLeftOfMissionDay());
}

}  // namespace shoalkin
