/*
 * Answers the board's requests to its surroundings without a real HUD: it records flights, shots
 * and shows for a test to read, and returns plausible times and positions. Effects that take time
 * in the game are put on the board's timeline and call back into the board later. The board must
 * therefore be attached before these calls are made.
 */
#include "tools/playtest/bots/LoneHost.h"

#include "game/board/BoardContext.h"
#include "game/board/PuzzlePlay.h"
#include "game/board/specials/BackGroundPlay.h"

namespace playtest {
namespace {

using namespace shoalkin;

constexpr float kGaugeDelay = 0.3f;
constexpr float kGunDelay = 0.1f;
constexpr float kGiftSeconds = 0.7f;

}  // namespace

// Turn changes only the turn flag and Falling only the falling flag; any other action sets both.
void LoneHost::setBusy(PlayAction action, bool busy) {
    if (action != PlayAction::Turn) falling_ = busy;
    if (action != PlayAction::Falling) turn_ = busy;
}

float LoneHost::collect(const HudFlight& flight) {
    flights.push_back(flight);
    return flight.style == HudFlight::Style::Butterfly ? 1.6f : kFlightSeconds;
}

std::optional<Vec2> LoneHost::missionIconPosition(int type) const {
    const auto slot = header()->lastSlotOf(type);
    if (!slot) return std::nullopt;
    // Slots go down the screen in steps of 110: slot 0 is at height 480, slot 2 at 260.
    return Vec2{120.f, 480.f - 110.f * static_cast<float>(*slot)};
}

void LoneHost::feedGauge(Vec2) {
    if (!stage_.bubbleGun || board_->getIsMakeEnding()) return;
    board_->context().timeline.aside(kGaugeDelay, [this] { ++board_->state().counters.DeleteBlockCount; });
}

void LoneHost::loadStage(int) {
    countWholeBoardTargets(stage_.map);
    preset_ = stage_.preset;
    // Clears what an earlier load left behind, so that a wait for the notice cannot succeed too
    // soon.
    noticeOpened = resultOpened = false;
    result.reset();
}

void LoneHost::placeStartItems() {
    ++startItemShows;
    board_->setting_StartItem_Action();
}

BackGroundPlay* LoneHost::startItemLayer() const {
    constexpr std::string_view kName = "start items";
    Node& scene = *board_->parent();
    // Created on the first call and found by name afterwards, so repeated calls share one layer.
    if (!scene.childByName(kName)) scene.add<BackGroundPlay>().setName(kName);
    return scene.childByName<BackGroundPlay>(kName);
}

void LoneHost::flyGift(Sprite& picture, Vec2, Vec2 to, MakeCode code) {
    // Both line directions are handed on as the column kind.
    const int kind = static_cast<int>(code == MakeCode::RowLine ? MakeCode::ColumnLine : code);
    picture.run(sequence(moveTo(kGiftSeconds, picture.parent()->toLocal(to)), removeSelf()));
    board_->context().timeline.aside(kGiftSeconds, [this, kind] { board_->StartItem_Action_5(kind, 0); });
}

// Each preset value is given out once, front first; an exhausted column yields nothing.
std::optional<int> LoneHost::takePreset(int column) {
    if (preset_[column].empty()) return std::nullopt;
    const int value = preset_[column].front();
    preset_[column].pop_front();
    return value;
}

bool LoneHost::allMissionsChecked() const {
    return board_->is_EndGame_Check();
}

bool LoneHost::isGaugeFull() const {
    return board_->getDeleteBlockCount() >= kFullGauge;
}

void LoneHost::fireBubbleGun() {
    ++gunShots;
    // The gauge is emptied before the delayed shot, so it no longer reads as full in the meantime.
    board_->setDeleteBlockCount(0);
    board_->context().timeline.aside(kGunDelay, [this] { board_->Serch_CrashBlock_for_BubbleGun(); });
}

void LoneHost::leaveItemUse() {
    board_->Use_Item_Mode_Change(0);
}

}  // namespace playtest
