/*
 * Keeps the heart bar in step with the player's hearts and free time. Rendering first tries the
 * running time and only then the time just won, while the two landing methods bounce the icon and
 * renew the figure or the sign afterwards. The run state's flag for a prize on its way holds won
 * time back until it lands.
 */
#include "game/aquarium_screen/hud/HeartCounter.h"

#include "engine/actions/Actions.h"
#include "game/aquarium_screen/hud/HudButtons.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/Countdown.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

Label& addCount(Button& icon) {
    return addLabel(icon, "", icon.contentSize().centre() + Vec2{0.f, 2.f},
                    {.size = 30.f, .outline = Color{178, 32, 62}});
}

Action heartBounce() {
    return hud::bounce(0.6f, 1.1f, 1.f);
}

}  // namespace

// The endless icon is added before the press handler is linked, so both icons answer. The count
// and the plus hang on the first icon.
HeartCounter::HeartCounter(Node& hud)
    : counter_(hud, Counter::Hearts),
      endlessIcon_(counter_.addIcon("ico_heart_inf.png")),
      count_(addCount(counter_.icon())),
      plus_(hud::addPicture(counter_.icon(), "aquarium_coin_shop_btn.png", {counter_.icon().width() - 10.f, 10.f})) {
    counter_.setText("00:00");
    counter_.onRelease([this] { CBHeartBtn(); });
    plus_.setVisible(false);
    fnUpdate_HeartLB();
    // Free time that is still on its way here does not count yet.
    Change_HeartFrame(runState().getIsGetHeart() ? runState().getFreeStart() : userData().fnIsFreeHeartTime());
}

void HeartCounter::showPlusUnlessFull() {
    plus_.setVisible(userData().getHeartCnt() < Hearts::kFull);
}

void HeartCounter::fnRender_HeartLB() {
    if (!showRunningTime() && userData().fnIsFreeHeartTime() && runState().getFreeStart()) showWonFreeTime();
}

void HeartCounter::fnUpdateHeartAction() {
    // The count is renewed when the bounce ends, so the old figure stays on the icon until then.
    counter_.icon().run(sequence(heartBounce(), call([this] {
                                     userData().fnUpdate_HeartCount();
                                     fnUpdate_HeartLB();
                                 })));
}

void HeartCounter::fnUpdateInfHeartAction() {
    // Once the flag is cleared here, the next render counts down the whole of the free time.
    counter_.icon().run(sequence(heartBounce(), call([this] {
                                     Change_HeartFrame(true);
                                     count_.setVisible(false);
                                     runState().setIsGetHeart(false);
                                 })));
}

void HeartCounter::CBHeartBtn() const {
    if (!passesGates(counter_.bar(), hud::kFreeScreen)) return;
    GameSound::getShareGameSound().fnPlaySoundEffect(kButtonSound);
    // Checked after the sound, so a press is heard even when a pending popup keeps a new one from
    // opening.
    if (hud::popupIsPending()) return;
    // Free time is asked first, since it has its own popup whatever the number of hearts.
    if (userData().fnIsFreeHeartTime()) return popups().fnGamePopupHeartInf();
    if (userData().getHeartCnt() < Hearts::kFull) return popups().fnGamePopupHeartLack();
    popups().fnGamePopupHeartFull();
}

void HeartCounter::fnUpdate_HeartLB() {
    count_.setText(std::to_string(userData().getHeartCnt()));
}

void HeartCounter::Change_HeartFrame(bool endless) {
    endlessIcon_.setVisible(endless);
    counter_.icon().setVisible(!endless);
}

bool HeartCounter::showRunningTime() {
    const GameUserData& player = userData();
    if (!player.fnIsFreeHeartTime()) {
        count_.setVisible(true);
        Change_HeartFrame(false);
    } else if (!runState().getIsGetHeart() && player.fnGet_FreeHeartTimer() > 0) {
        counter_.setText(countdownText(player.fnGet_FreeHeartTimer(), DayForm::HoursAndMinutes));
        return true;
    }

    if (player.getHeartCnt() >= Hearts::kFull) {
        counter_.setText("FULL");
        return false;
    }
    const int secondsToNext = player.fnGet_HeartAddTimer();
    if (secondsToNext > 0) counter_.setText(countdownText(secondsToNext));
    return secondsToNext > 0;
}

// The roulette credits its prize at once, but the bar counts it only when it has landed.
void HeartCounter::showWonFreeTime() {
    const bool onItsWay = runState().getIsGetHeart();
    // With 5400 seconds credited and 1800 of them still flying, the bar shows 3600; if nothing is
    // left over, the text stays as it was.
    const int uncounted = onItsWay ? gameData().Get_RouletteValue(eROULETTE_REWARD_TYPE_FREE_HEART) : 0;
    const int seconds = userData().fnGet_FreeHeartTimer() - uncounted;
    if (seconds > 0)
        counter_.setText(countdownText(seconds, onItsWay ? DayForm::HoursAndMinutes : DayForm::DaysAndHours));
}

}  // namespace shoalkin
