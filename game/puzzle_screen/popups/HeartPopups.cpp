/*
 * Runs the notices about hearts and the refill for jewels. The endless notice counts down on each
 * tick and, at zero, gives way to the full or the lacking one according to the heart count. The
 * lacking one counts towards the next heart; its button takes the payment, stores full hearts and
 * sends one flying to whichever counter is on screen.
 */
#include "game/puzzle_screen/popups/HeartPopups.h"

#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/puzzle_screen/PuzzleTexts.h"
#include "game/puzzle_screen/popups/GamePopupStartInfo.h"
#include "game/ui/Countdown.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/RewardFlights.h"
#include "game/ui/Texts.h"
#include "game/ui/popup/JewelPayment.h"
#include "game/ui/widgets/CurrencyBar.h"

namespace shoalkin {

namespace {

constexpr std::string_view kHeartBackdrop = "img_heart.png";

Vec2 heartCounterPosition() {
    // On the puzzle screen the start popup's heart bar is the target; if that popup is not built,
    // or in the aquarium, the HUD's counter is used.
    const GamePopupStartInfo* start = runState().fnIsPuzzleGame() ? GamePopupStartInfo::current() : nullptr;
    return start ? start->Get_HeartUIPosition() : uiMgr().fnHeartUpdateActionPosition();
}

}  // namespace

void GamePopupHeartFull::buildReadyNotice(std::string_view heartImage) {
    buildNotice({.title = text_id::kHeartsReadyTitle,
                 .picture = kHeartBackdrop,
                 .message = text_id::kHeartsReady,
                 .caption = text_id::kPlay,
                 .overlay = heartImage,
                 .okRule = {.noGuide = true}});
}

void GamePopupHeartFull::onOk() {
    close();
    popups().fnGamePopupStartInfo();
}

void GamePopupHeartInf::fnInit() {
    buildReadyNotice("img_heart_inf.png");
    timer_ = addPictureCaption(clockText(userData().fnGet_FreeHeartTimer()));
}

void GamePopupHeartInf::fnTick(float /*dt*/) {
    // Ticks continue during the closing animation, and without this test each would open another
    // follow-up popup.
    if (!timer_ || getCloseAction()) return;
    const int seconds = userData().fnGet_FreeHeartTimer();
    if (seconds >= 1) return timer_->setText(clockText(seconds));

    close();
    if (userData().getHeartCnt() < Hearts::kFull) return popups().fnGamePopupHeartLack();
    popups().fnGamePopupHeartFull();
}

void GamePopupHeartLack::fnInit() {
    buildNotice({.title = text_id::kHeartsLowTitle,
                 .picture = kHeartBackdrop,
                 .message = text_id::kHeartsLow,
                 .caption = text_id::kRefillHearts,
                 .captionSize = 33.f,
                 .price = std::to_string(kRefillPrice),
                 .overlay = "img_heart_half.png",
                 .okRule = {.noGuide = true}});
    // Zero is a placeholder until the first tick writes the real time.
    timer_ = addPictureCaption(clockText(0));
    // Only the puzzle screen needs a jewel bar of its own, so jewelBar_ stays null elsewhere.
    if (!runState().fnIsPuzzleGame()) return;
    userData().fnUpdate_Jewelry();
    CornerBar = jewelBar_ = &addJewelBar(*this);
}

void GamePopupHeartLack::fnTick(float /*dt*/) {
    // Closing a second time would bring back one more of the popups that wait behind this one.
    if (getCloseAction()) return;
    if (timer_) timer_->setText(clockText(userData().fnGet_HeartAddTimer() % kSecondsInCountdownDay));
    if (userData().getHeartCnt() >= Hearts::kFull) close();
}

void GamePopupHeartLack::onOk() {
    // Without payment the popup neither closes nor gives hearts.
    if (!spendJewelsOrOpenShop(*this, kRefillPrice)) return;
    // Closing comes before the hearts are filled, so the next fnTick stops at getCloseAction() and
    // does not close again on seeing them full.
    close();
    // The counters read the new hearts when the flying one lands.
    userData().fnSaveToFileHeartCount(Hearts::kFull);
    uiMgr().fnUpdateJewelryAction(true);
    RewardFlights::fnHeart_Action(centreOnScreen(), heartCounterPosition());
    if (jewelBar_) jewelBar_->setAmount(userData().getJewelryCnt());
}

}  // namespace shoalkin
