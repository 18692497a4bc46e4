/*
 * Builds a week of day cards, grants today's gift while doing so, and later plays the show for it.
 * fnInit() reads the count of gifts taken once and derives `week_` and `today_` from it;
 * CBCloseBtn() looks up the same row again, so the icons match the day that was granted.
 * setVisible() starts the opening and closing animations, which also move the two pictures in
 * `corners_`. Collecting works once, guarded by `collected_`.
 */
#include "game/meta/attendance/GamePopupAttendance.h"

#include "engine/actions/Actions.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/GameSound.h"
#include "game/core/user/GameUserData.h"
#include "game/meta/MetaLayout.h"
#include "game/meta/MetaTexts.h"
#include "game/meta/attendance/AttendanceCell.h"
#include "game/meta/attendance/AttendanceGift.h"
#include "game/meta/goods/GoodsRewardEffect.h"
#include "game/ui/GamePopupMgr.h"

namespace shoalkin {
namespace {

constexpr int kLastDay = kDaysInWeek - 1;
constexpr int kColumns = 3;
constexpr Size kCellSize{200.f, 120.f};
constexpr Vec2 kGridOrigin{13.f, 315.f};
constexpr Size kCellPitch = kCellSize + Size{14.5f, 12.5f};
constexpr Rect kLastDayArea{{13.f, 15.f}, {620.f, 120.f}};
constexpr std::string_view kDayImage = "popup/img/day_bg.png";
constexpr std::string_view kLastDayImage = "popup/Attendance/day_long_bg.png";
constexpr Rect kTodayFrameInsets{{30.f, 70.f}, {200.f, 160.f}};

constexpr float kOpenDelay = 1.f;
// The corner pictures wait for this and then follow 0.15 s apart: the first starts at 1.65 s, the
// second at 1.8 s.
constexpr float kOpenSeconds = kOpenDelay + 0.5f;
constexpr float kCornerScale = 0.8f;
constexpr float kCornerSpacingSeconds = 0.15f;
constexpr float kReviewDelay = 2.5f;

// The corner pictures' places shrink with the screen, and a picture that did not would run off its edge.
float cornerScale() {
    return kCornerScale * GameMath::fnScreenViewSizeScale();
}

// Rows go down, so y falls with the row. Weekday 4 is column 1, row 1, and its corner lies at (13
// + 214.5, 315 - 132.5), which is (227.5, 182.5). Only weekdays 0 to 5 come here.
Rect cellArea(int weekday) {
    const int column = weekday % kColumns;
    const int row = weekday / kColumns;
    return {kGridOrigin + kCellPitch.at(static_cast<float>(column), -static_cast<float>(row)), kCellSize};
}

void addPulse(Button& button, std::string_view image) {
    Sprite* pulse = place(button, GameImageMgr::fnCreateImg(image, {.glow = true}), button.contentSize().centre());
    if (!pulse) return;
    pulse->setContentSize(button.contentSize());
    pulse->setOpacity(0);
    pulse->run(forever(sequence(fadeTo(0.8f, 70), fadeOut(1.3f))));
}

// Runs on the root node, because the popup is closing by then. The wait grows with the show: one
// flight that starts at 0.1 s gives 2.5 + 0.1 + 0.05 = 2.65 s, and no flights give 2.5 s.
void askForReviewAfter(const std::vector<GoodsFlight>& flights) {
    if (userData().getReview()) return;
    const float lastStart = flights.empty() ? 0.f : flights.back().delay;
    const float wait = kReviewDelay + lastStart + GoodsFlight::kDepartureSpacing * static_cast<float>(flights.size());
    gameRoot().rootNode().run(sequence(after(wait, [] { popups().fnGamePopupReview(); }), delay(0.5f)),
                              kDelayedReviewTag);
}

}  // namespace

void GamePopupAttendance::fnInit() {
    fnCreateCurtain();
    fnCreatePopupBase(textOf(text_id::kAttendanceTitle), {.size = {674.f, 535.f}});
    // Without the inner panel nothing is granted either, and `week_` stays empty, so a later
    // collect finds no gift to fly.
    if (!PopupInBG) return;
    CloseBtn->setVisible(false);
    Init_TitleDeco();
    Init_Deco();
    setPopupOpenDelayTime(kOpenDelay);

    const int giftsTaken = userData().getAttenceGift();
    week_ = gameData().fnGetAttendaceData(giftsTaken);
    // Nine gifts taken give 2: weekdays 0 and 1 are behind, and the third card is today's. The
    // count is read before the grant below, so the cards and the gift agree on the day.
    today_ = giftsTaken % kDaysInWeek;
    for (int weekday = 0; weekday < kLastDay; ++weekday) {
        if (const tagATTENDANCEDATA* day = rowOnWeekday(week_, weekday)) addWeekday(weekday, *day);
    }
    if (const tagATTENDANCEDATA* day = rowOnWeekday(week_, kLastDay)) addLastDay(*day);
    if (const tagATTENDANCEDATA* gift = rowOnWeekday(week_, today_)) grantAttendanceGift(*gift, giftsTaken);
}

void GamePopupAttendance::Init_TitleDeco() {
    if (!TitleLB) return;
    const Vec2 aside{30.f + TitleLB->width() / 2, 0.f};
    addDiamond(*PopupBG, TitleLB->position() - aside, 14.f);
    addDiamond(*PopupBG, TitleLB->position() + aside, 14.f);
}

// Each picture gets two places: an `up` of -0.5 puts its middle half a height below the screen's
// edge, and 0.5 half a height above. `inward` is 1 at the left and -1 at the right, toward the
// middle. A frame that fails leaves an empty entry, hence the tests of `picture` elsewhere.
void GamePopupAttendance::Init_Deco() {
    const auto addCorner = [this](std::string_view frame, float cornerX, float inward) -> CornerDeco {
        Sprite* picture = addFrame(*this, frame, {});
        if (!picture) return {};
        const auto point = [&](float up) {
            return GameMath::fnFixPosForUIScale({cornerX, 0.f}, picture->contentSize().at(inward / 2, up),
                                                kCornerScale);
        };
        picture->setPosition(point(-0.5f));
        picture->setScale(cornerScale());
        return {picture, point(-0.5f), point(0.5f)};
    };
    corners_ = {addCorner("daily_back03.png", 0.f, 1.f), addCorner("daily_back02.png", width(), -1.f)};
}

// Lays down a greyed card first, and from today on puts a button over it. With `today_` at 2, days
// 0 and 1 stay grey, day 2 goes into the holder that can be hidden, and days 3 to 5 sit straight
// on the panel.
void GamePopupAttendance::addWeekday(int weekday, const tagATTENDANCEDATA& day) {
    using Look = AttendanceCell::Look;
    const Rect area = cellArea(weekday);
    const bool taken = weekday < today_;
    if (Sprite* greyed = addFineFrame(*PopupInBG, "day_bg_off.png", area.size, area.centre())) {
        AttendanceCell(*greyed, weekday, today_, taken ? Look::Taken : Look::Beneath).show(day);
    }
    if (taken) return;

    Node* parent = PopupInBG;
    if (!firstOpenDay_) parent = firstOpenDay_ = &PopupInBG->add<Node>();
    Button& button = addDayButton(*parent, kDayImage, area);
    AttendanceCell(button, weekday, today_, Look::Open).show(day);
    if (weekday != today_) return;
    Add_Today(button);
    addPulse(button, kDayImage);
}

// `today_` is a remainder of seven and cannot pass 6, so this day is still open whenever the popup
// is built and needs no greyed card.
void GamePopupAttendance::addLastDay(const tagATTENDANCEDATA& day) {
    Button& button = addDayButton(*PopupInBG, kLastDayImage, kLastDayArea);
    // This day's ribbon stands higher than its card, on a crest of its own.
    addFrame(button, "day_long_crest.png", button.contentSize().at(0.5f, 1.f), -1);
    AttendanceCell(button, kLastDay, today_, AttendanceCell::Look::Open).show(day);
    if (today_ == kLastDay) addPulse(button, kLastDayImage);
}

Button& GamePopupAttendance::addDayButton(Node& parent, std::string_view image, const Rect& area) {
    Button& button = *place(parent, GameButtonMgr::fnCreateBtn({image, image}, {.nineSlice = true}), area.centre());
    button.setContentSize(area.size);
    // Touching any open day collects today's gift, not the gift of the day touched.
    button.onTouch([this](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Ended) CBCloseBtn();
    });
    return button;
}

void GamePopupAttendance::Add_Today(Button& button) {
    const Size size = button.contentSize();
    NineSlice* frame = place(button, GameImageMgr::fnScale9SpriteCreateImgAtCash("shop_select.png", kTodayFrameInsets),
                             size.centre(), 3);
    if (!frame) return;
    frame->setContentSize(size);
    frame->setColor(kTodayColor);
    addFrame(*frame, "ico_today.png", {size.width - 22.f, size.height - 5.f});
}

void GamePopupAttendance::setVisible(bool visible) {
    if (!beginVisibilityChange(visible)) return;
    if (visible) {
        playOpening();
    } else {
        playClosing();
    }
}

void GamePopupAttendance::playOpening() {
    playOpenAnimation();
    float wait = kOpenSeconds;
    for (const CornerDeco& corner : corners_) {
        wait += kCornerSpacingSeconds;
        if (!corner.picture) continue;
        corner.picture->setScale(0.f);
        corner.picture->run(sequence(
            delay(wait), eased(ease::kSineOut, spawn(moveTo(0.5f, corner.shown), scaleTo(0.5f, cornerScale())))));
    }
}

void GamePopupAttendance::playClosing() {
    setCloseAction(true);
    // An opening still under way would go on changing the panel against the shrinking.
    PopupBG->stopAllActions();
    PopupBG->run(sequence(shrinkAway(GameMath::fnScreenViewSizeScale()), call([this] { fnHideAction(); })));
    for (const CornerDeco& corner : corners_) {
        if (!corner.picture) continue;
        corner.picture->setAnchor(anchor::kBottom);
        corner.picture->run(scaleTo(0.05f, 0.f));
    }
}

void GamePopupAttendance::CBCloseBtn() {
    // A second touch during the closing must not start the flights and the review prompt again.
    if (!isOnTop() || collected_) return;
    collected_ = true;
    for (const CornerDeco& corner : corners_) {
        if (!corner.picture) continue;
        corner.picture->stopAllActions();
        corner.picture->run(sequence(eased(ease::kSineOut, moveTo(0.3f, corner.hidden)), scaleTo(0.05f, 0.f)));
    }

    GoodsRewardEffect::dimHud();
    const tagATTENDANCEDATA* gift = rowOnWeekday(week_, today_);
    const std::vector<GoodsFlight> flights = gift ? flightsOf(*gift) : std::vector<GoodsFlight>();
    for (const GoodsFlight& flight : flights) GoodsRewardEffect::Action_ForInApp(flight, 1.f);
    fnCloseWindow();
    askForReviewAfter(flights);
    GameSound::getShareGameSound().fnPlaySoundEffect(kButtonSound);
}

void GamePopupAttendance::fnCloseWindow() {
    // Hidden before the close, so that today's card is already grey while the popup goes. It is
    // null when today is the last day.
    if (firstOpenDay_) firstOpenDay_->setVisible(false);
    close();
}

}  // namespace shoalkin
