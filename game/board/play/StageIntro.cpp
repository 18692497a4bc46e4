/*
 * Runs a stage from its loading to the moment the player may act, and again for each later area.
 * Start_SelectStage clears the old stage and schedules CreateAction_Start, which builds the areas
 * from last to first so that state_ ends up holding area 0. The later areas survive only as loose
 * sprites in IntroSprites. CreateAction2_End removes those and opens play, or hands over to the
 * start items. When TurnEnd finds an area finished, changeArea and Remake_Game build the next one
 * into the same state_.
 */
#include "game/board/play/StageIntro.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "game/board/BlockRemover.h"
#include "game/board/BoardBuilder.h"
#include "game/board/BoardScenery.h"
#include "game/board/play/HintController.h"
#include "game/board/play/TurnEnd.h"
#include "game/board/specials/BubbleGun.h"

namespace shoalkin {
namespace {

// Caps areaCount(), and so keeps its result a valid index into kSlideSeconds.
constexpr int kMostAreas = 4;
constexpr float kAreaSpacing = 1400.f;
// By the number of areas.
constexpr float kSlideSeconds[kMostAreas + 1] = {0.f, 0.f, 2.f, 3.5f, 4.f};

// The build comes 1 s after the start and the notice at 1.5 s. The slide sets off 1 s after the
// build, at 2 s, so with two areas it arrives at 4 s.
constexpr float kBuildDelay = 1.f;
constexpr float kNoticeDelay = 0.5f;
constexpr float kSlideDelay = 1.f;

struct TutorialGift {
    int stage;
    int latestUnclearedMap;
    int item;
};
// A row applies when its stage is the current one and the first uncleared map is not past its
// limit: stage 9 gives item 1 while that map is 9 or lower.
constexpr TutorialGift kTutorialGifts[] = {{9, 9, 1}, {10, 9, 2}, {11, 10, 3}};

}  // namespace

void StageIntro::Start_SelectStage(int stage) {
    if (stage < 1) return;
    state_.MapIndex = stage;
    host_.beginAttempt(stage);

    board_.ClearMap();
    timeline_.beginStage();
    ctx_.remover.forgetPendingHits();
    state_.resetForStage();

    host_.loadStage(stage);
    host_.setBusy(PlayAction::Both, true);
    timeline_.aside(kBuildDelay, [this] { run_Go_InGame(); });
    timeline_.aside(kBuildDelay + kNoticeDelay, [this] { host_.openMissionNotice(); });
}

// A file may promise more areas than it holds.
int StageIntro::areaCount() const {
    // Counting stops at the first area the host cannot supply: a header that promises 3 with only
    // areas 0 and 1 present gives 2.
    const int promised = board_.header() ? std::min(board_.header()->Area_Total, kMostAreas) : 0;
    int count = 0;
    while (count < promised && host_.area(count)) ++count;
    return count;
}

void StageIntro::CreateAction_Start() {
    if (!board_.header()) return;
    host_.setBusy(PlayAction::Both, true);
    host_.showTargets();

    const int areas = areaCount();
    // Area 0 has to be built last, because each preview empties state_ when it is done.
    for (int area = areas - 1; area > 0; --area) buildPreview(area);
    state_.MapSubIndex = 0;
    ctx_.builder.buildArea(Entrance::AtOnce);
    ctx_.scenery.Create_StartPoint();

    const Vec2 home = centredPosition();
    board_.setPosition(home);
    logInfo("Play Layer Position : X = %f, Y = %f", home.x, home.y);
    if (areas > 1) {
        // The board starts far enough left to show the last area. With three areas at scale 1 its
        // x is the screen centre less 2800, and the slide brings it back to home.
        const float lastArea = home.x - view().visibleRect().centre().x + static_cast<float>(areas - 1) * kAreaSpacing;
        board_.setPositionX(home.x - lastArea * board_.scale());
        timeline_.after(kSlideDelay, [this, home] { CreateAction_Step1(home); });
    }
    play_.bubbleGun.setting_Mission_Info();
}

void StageIntro::buildPreview(int area) {
    state_.MapSubIndex = area;
    ctx_.builder.buildArea(Entrance::AtOnce);
    for (const std::vector<Ref<Node>>& sprites : {ctx_.builder.cellSprites(), ctx_.scenery.releaseAll()}) {
        for (const Ref<Node>& sprite : sprites) {
            sprite->setPositionX(sprite->position().x + static_cast<float>(area) * kAreaSpacing);
            // The first area looks some of its sprites up by name.
            sprite->setName({});
            IntroSprites.push_back(sprite);
        }
    }
    // Only the records go; the sprites stay on show, and IntroSprites is what later finds them.
    // The next area then starts from an empty grid.
    state_.clearArea();
}

// Where the board must stand for its cells to be in the middle of the screen.
Vec2 StageIntro::centredPosition() const {
    // Stays empty until the first used cell, so that the origin is not drawn into the bounds.
    std::optional<Rect> cells;
    for (Cell cell : kAllCells) {
        if (!state_.UseBlock[cell]) continue;
        cells = cells.value_or(Rect{state_.CellPos[cell]}).including(state_.CellPos[cell]);
    }
    return view().visibleRect().centre() - cells.value_or(Rect{}).centre() * board_.scale();
}

void StageIntro::CreateAction_Step1(Vec2 home) {
    board_.run(sequence(eased(ease::kSineInOut, moveTo(kSlideSeconds[areaCount()], home)), delay(0.5f)));
}

void StageIntro::CreateAction2_End() {
    removePreviews();
    if (host_.hasStartItems()) {
        state_.isBoosterAction = true;
        return host_.placeStartItems();
    }
    host_.setBusy(PlayAction::Both, false);
    state_.bIsPlayGame = true;
    play_.hints.setting_tuto_block_bright();
}

// Start items are placed at once only on a resting board. Otherwise startItemsOwed is set and
// TurnEnd::handBack places them once the board has settled.
void StageIntro::playOnAfterGuidedSwap() {
    const bool atRest = !state_.Moving && !state_.BlockMoving && !play_.turnEnd.Is_Actions();
    if (atRest && host_.hasStartItems()) return CreateAction2_End();
    state_.startItemsOwed = host_.hasStartItems();
    state_.bIsPlayGame = true;
    host_.setBusy(PlayAction::Both, false);
}

void StageIntro::removePreviews() {
    removeAll(IntroSprites);
}

bool StageIntro::Skip_tutorial() {
    if (state_.TutoIndex < 1) return false;
    // Cleared before the gifts, so a second call returns false and gives nothing.
    state_.TutoIndex = 0;
    for (const TutorialGift& gift : kTutorialGifts) {
        if (gift.stage == state_.MapIndex && host_.firstUnclearedMap() <= gift.latestUnclearedMap) {
            host_.giveTutorialItem(gift.item, board_.worldPosition());
        }
    }
    return true;
}

bool StageIntro::hasNextArea() const {
    return state_.MapSubIndex + 1 < areaCount();
}

void StageIntro::changeArea() {
    play_.hints.MatchAble_Action_AllStop();
    timeline_.after(
        ctx_.builder.SubMap_ChangeAction() + 0.1f, [this] { Remake_Game(); }, board_tag::kAreaChange);
}

void StageIntro::Remake_Game() {
    // The index must move on before buildArea, as in buildPreview.
    ++state_.MapSubIndex;
    state_.ComboCount = 0;
    state_.BlockScore = kBaseBlockScore;
    board_.ClearMap();
    play_.bubbleGun.setting_Mission_Info();
    host_.showTargets();

    ctx_.builder.buildArea(Entrance::PopIn);
    ctx_.scenery.Create_StartPoint();
    board_.setPosition(view().visibleRect().centre());

    host_.setBusy(PlayAction::Both, false);
    state_.bIsPlayGame = true;
    // An area can be finished with the last move, since TurnEnd::decide tests the targets first.
    // The next area then opens with no moves left and fails at once.
    if (board_.getMoveCount() <= 0) host_.openFail(state_.LoseCount);
}

}  // namespace shoalkin
