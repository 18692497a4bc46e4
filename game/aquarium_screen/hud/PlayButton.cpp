/*
 * Builds the button that starts the next stage and decides what a tap on it leads to. Its look is
 * chosen once, at construction, while the number and the event ribbon can change later. The owner
 * has to call `tick` for the ribbon to follow events that begin or end. A tap passes the guide,
 * then open and pending popups, then the hearts, and ends in the start popup or the one about
 * missing hearts.
 */
#include "game/aquarium_screen/hud/PlayButton.h"

#include <algorithm>

#include "game/aquarium_screen/Progress.h"
#include "game/aquarium_screen/hud/HudButtons.h"
#include "game/core/data/GameData.h"
#include "game/core/services/BoardResources.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {
namespace {

constexpr float kEventCheckSeconds = 1.f;
constexpr Color kLevelEdge{22, 112, 58};
constexpr Color kHardLevelEdge{128, 18, 52};

bool eventCoinsArePaid() {
    // An empty list of events gives false, which hides the ribbon.
    return std::ranges::any_of(gameData().fnGetCurrentEventInfo(),
                               [](const tagEVENTINFO* event) { return event->type == tagEVENTINFO::kEventCoinType; });
}

// The idle hint points at this very button, so it gives way; any other guide does not.
bool guidesAllowPlay() {
    if (guides().getGuideIndex() != kIdleHintGuide) return !guides().isGuide();
    guides().fnMoveingTurn();
    return true;
}

}  // namespace

// Asks about the next stage once, so that the picture and the edge of the number agree.
// `Update_GameLevel_LB` changes the number alone, so a new look needs a new button.
PlayButton::PlayButton(Node& hud)
    : PlayButton(hud, BoardResources::getShareBoardResources().getMapIndex_Hard(stagesCleared() + 1)) {}

PlayButton::PlayButton(Node& hud, bool isNextStageHard)
    : button_(hud::addButton(hud, isNextStageHard ? "play_hard_01.png" : "play.png")),
      level_(addLabel(button_, "", button_.contentSize().centre() + Vec2{-10.f, 4.f},
                      {.size = 40.f, .outline = isNextStageHard ? kHardLevelEdge : kLevelEdge, .outlineWidth = 3.f})),
      eventRibbon_(addImage(button_, "common/event_tag.png", button_.contentSize().at(0.5f, 1.1f))),
      secondsToEventCheck_(kEventCheckSeconds) {
    const Vec2 centre = button_.contentSize().centre();
    button_.setPosition(hud::fromCorner(anchor::kBottomRight, {-24.f - centre.x, -5.f + centre.y}));
    button_.setNineSlice();
    button_.setVisible(tutorial().isFinished());
    // The ribbon may be null, unlike the number, and is checked wherever it is used.
    if (eventRibbon_) eventRibbon_->setAnchor(anchor::kLeft);
    hud::raise(button_, hud::kBigButtonZ);

    // The rule sets no gate for guides or popups, because `fnGameBtn` asks for them itself and
    // lets the idle hint through.
    bindButton(&button_, [this] { fnGameBtn(); }, {.tutorialStep = eTUTORIAL_NUM_STEP_09, .sound = kSilent});
    guides().setTarget(GuideTarget::GameBtn, &button_);
    tutorial().setTarget(TutorialTarget::GameBtn, &button_);
    Update_GameLevel_LB();
    fnEventUpdate();
}

void PlayButton::Update_GameLevel_LB() {
    level_.setText(std::to_string(stagesCleared() + 1));
}

void PlayButton::tick(float dt) {
    secondsToEventCheck_ -= dt;
    if (secondsToEventCheck_ >= 0.f) return;
    fnEventUpdate();
    // Starts a full second again instead of carrying the rest over, so a long frame causes one
    // check and not several. With frames of 0.3 seconds the fourth one checks, at -0.2.
    secondsToEventCheck_ = kEventCheckSeconds;
}

void PlayButton::fnStartUIGlobalZorder(bool raise) {
    const float z = raise ? hud::kBigButtonZ : 0.f;
    button_.setGlobalZ(z);
    // Reaches direct children only and gives them the button's own z, where `hud::raise` would add
    // one per level.
    for (const Ref<Node>& child : button_.children()) child->setGlobalZ(z);
}

void PlayButton::fnGameBtn() {
    // The guides are asked first, so an idle hint is moved on even if a popup then stops the tap.
    if (!guidesAllowPlay() || popups().fnPopupOpenCheck() || hud::popupIsPending()) return;
    // Free heart time lets a player with no hearts in.
    if (userData().getHeartCnt() < 1 && !userData().fnIsFreeHeartTime()) return popups().fnGamePopupHeartLack();
    popups().fnGamePopupStartInfo();
}

void PlayButton::fnEventUpdate() {
    if (eventRibbon_) eventRibbon_->setVisible(tutorial().isFinished() && eventCoinsArePaid());
}

}  // namespace shoalkin
