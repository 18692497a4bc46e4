/*
 * Counts hits on a hat down to a shot, which throws up to three balls of colour 6 onto reserved
 * cells. A ball is counted in hatBallsInFlight from the shot until it lands, so that several hats
 * together don't throw more than the mission needs. When no more are needed, or hats fire only
 * once, IsCanBreakMagicHat goes off and every hat tips over after the shot.
 */
#include "game/board/specials/MagicHat.h"

#include <algorithm>

#include "game/board/fx/HatAnimations.h"
#include "game/board/rules/MissionRules.h"
#include "game/board/specials/Landings.h"

namespace shoalkin {
namespace {

// A hat's hit points count down through these.
enum Readiness { kOpen = 1, kLoaded = 2, kIdle = 3 };

constexpr int kMostBalls = 3;
constexpr Vec2 kMuzzle{0.f, 50.f};

}  // namespace

HatAnimations MagicHat::looksOf(Cell cell) const {
    return {*state_[cell].BlockSprite, cell, state_.CellPos[cell]};
}

void MagicHat::Action_For_MagicHat(Cell cell) {
    const HatAnimations looks = looksOf(cell);
    // A hit during an animation is dropped and costs no hit point.
    if (looks.isBusy()) return;

    // From 3, the first hit gives 2 and loads the ball, the second gives 1 and opens the hat, and
    // the third gives 0 and fires, which sets it back to 3.
    const int readiness = --state_[cell].BlockHp;
    if (readiness >= kOpen) looks.bounce();
    if (readiness == kLoaded) looks.loadBall();
    if (readiness == kOpen) looks.open();
    if (readiness < kOpen) fire(cell);
    playSound("sound/Bone_Remove");
}

void MagicHat::fire(Cell cell) {
    state_[cell].BlockHp = kIdle;
    const bool onlyShot = ctx_.traits.hat.firesOnce;
    const std::vector<Cell> targets =
        Get_PossibleIndexThrowBlock_For_MagicHat(onlyShot ? kMostBalls : std::clamp(ballsStillNeeded(), 0, kMostBalls));
    // Must come before the next question, which subtracts the balls in flight. If one was needed
    // and one is thrown, the answer is now 0 and the hats are done.
    state_.hatBallsInFlight += static_cast<int>(targets.size());
    if (onlyShot || ballsStillNeeded() <= 0) state_.IsCanBreakMagicHat = false;

    looksOf(cell).fire(timeline_.guard([this, cell, targets] { CallFunc_Effect_For_MagicHat(cell, targets); }),
                       timeline_.guard([this] { Create_Cover_For_MagicHat(); }));
}

int MagicHat::ballsStillNeeded() const {
    const MapDataLight* header = board_.header();
    const auto slot = header ? header->lastSlotOf(eMISSION_TYPE_BLOCK_6) : std::nullopt;
    // Without such a mission the goal is 0, so a hat that may fire repeatedly throws nothing.
    const int goal = slot ? std::max(header->countAt(*slot), 0) : 0;
    // With a goal of 10, two balls in flight, three on the board and four counted, one is still
    // needed.
    return goal - state_.hatBallsInFlight - Get_Block6_Count_For_MagicHat() -
           state_.counters.colour(BLOCK_TYPE_COLOR_6).total();
}

std::vector<Cell> MagicHat::Get_PossibleIndexThrowBlock_For_MagicHat(int count) {
    std::vector<Cell> cells = board_.FindBlockPos_at_MissionType(kFindHatLandings);
    shuffle100(cells);
    // Shuffled first, so the cut keeps random cells. With fewer cells than balls, fewer are
    // thrown.
    cells.resize(std::min<std::size_t>(cells.size(), count));
    for (Cell cell : cells) ctx_.landings.reserve(cell);
    return cells;
}

void MagicHat::CallFunc_Effect_For_MagicHat(Cell hat, const std::vector<Cell>& targets) {
    if (!targets.empty()) playSound("sound/Cannon_Shot");
    for (Cell target : targets) {
        // The callback runs after the landing has been handled, even if no cell could take the
        // ball, so the count always comes back down when a throw ends.
        effectLayer().MakeBlock_Effect_MagicHat(ctx_.landings.throwOnto(
            target, state_.CellPos[hat] + kMuzzle, BLOCK_TYPE_COLOR_6, [this] { --state_.hatBallsInFlight; }));
    }
}

void MagicHat::Create_Cover_For_MagicHat() {
    // While more balls are needed the hats stay upright for further hits.
    if (state_.IsCanBreakMagicHat) return;
    for (Cell cell : kAllCells) {
        if (state_[cell].BlockKind == BLOCK_TYPE_MAGIC_HAT) looksOf(cell).tipOver();
    }
}

}  // namespace shoalkin
