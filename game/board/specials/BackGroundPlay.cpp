#include "game/board/specials/BackGroundPlay.h"

#include <algorithm>

#include "game/board/fx/BlockSprites.h"
#include "game/board/fx/GiftBox.h"
#include "game/board/specials/StartItems.h"
#include "game/core/data/ExchangeSort.h"

namespace shoalkin {
namespace {

constexpr float kFirstFadeIn = 0.3f;
constexpr float kItemSpacing = 0.2f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kGiftShowSeconds = 2.f;
constexpr float kReleaseAfterEnd = 1.f;

float fadeInSeconds(int shownBefore) {
    return kFirstFadeIn + kItemSpacing * static_cast<float>(shownBefore);
}

MakeCode drawLineDirection() {
    return rng().between(1, 2) == 1 ? MakeCode::ColumnLine : MakeCode::RowLine;
}

}  // namespace

void BackGroundPlay::Actor_For_StartItemUse(PlayContext& board, std::vector<Cell>& cells) {
    // A show that was cut short has left its points and its box behind.
    stopAllActions();
    removeAllChildren();
    targets_.clear();
    withBoard_ = board.shared.timeline.guard([&board](const BoardStep& step) { step(board); });

    // From left to right, by exchanges, which need not keep the order of cells in one column. The board reads the
    // list in this order too, so its landings must meet the same cells.
    exchangeSort(cells, [](Cell cell, Cell other) { return cell.x < other.x; });
    for (Cell cell : cells) targets_.push_back(toLocal(board.shared.board.conver_for_BlockPos(cell)));

    const StartItemChoice& choice = board.startItems.choice();
    const int shown = showBoosters(choice);
    const bool gift = choice.presents > 0 && !targets_.empty();
    if (gift) showGift(choice.presents);
    const float seconds = gift ? kGiftShowSeconds : fadeInSeconds(shown - 1) + kShrinkSeconds;
    run(after(seconds, [this] { Action_End_for_Item(); }));
}

Action BackGroundPlay::onBoard(BoardStep step) const {
    return call([withBoard = withBoard_, step = std::move(step)] { withBoard(step); });
}

Vec2 BackGroundPlay::takeTarget() {
    const Vec2 target = targets_.back();
    targets_.pop_back();
    return target;
}

// The best booster comes first and the ad's item last. Answers how many were shown.
int BackGroundPlay::showBoosters(const StartItemChoice& choice) {
    const float endScale = choice.boosterCount() == 1 ? kBlockScale / 2 : 0.f;
    int shown = 0;
    for (int index = choice.boosterCount() - 1; index >= 0 && !targets_.empty(); --index) {
        const MakeCode line = drawLineDirection();
        showItem(makeCodeOf(choice.booster(index), line), shown++, endScale, [index, line](PlayContext& board) {
            if (index == 0) board.startItems.StartItem_Action_1(line);
            if (index == 1) board.startItems.StartItem_Action_2();
            if (index == 2) board.startItems.StartItem_Action_3();
        });
    }
    if (choice.fromAd != StartItem::None && !targets_.empty()) {
        const MakeCode line = drawLineDirection();
        showItem(makeCodeOf(choice.fromAd, line), shown++, 0.f,
                 [line](PlayContext& board) { board.startItems.StartItem_Action_4(line); });
    }
    return shown;
}

void BackGroundPlay::showItem(MakeCode code, int shownBefore, float endScale, BoardStep landing) {
    Sprite& item = addSprite(*this, specialFrame(specialOf(code)), takeTarget(), 0);
    item.setOpacity(0);
    item.setGlobalZ(10000.f);
    const Action wiggle = sequence(rotateTo(0.01f, 10.f), rotateTo(0.15f, -10.f));
    item.run(sequence(fadeIn(fadeInSeconds(shownBefore)), spawn(scaleTo(kShrinkSeconds, endScale), wiggle),
                      onBoard(std::move(landing)), removeSelf()));
}

void BackGroundPlay::showGift(int presents) {
    const int items = std::min(presents, static_cast<int>(targets_.size()));
    playGiftBox(*this, {presents, items, drawLineDirection()},
                [this](const GiftItem& item) { Action_Item(0.3f, item); });
}

// The item rises out of the box, and the HUD flies it from there to its cell.
void BackGroundPlay::Action_Item(float wait, const GiftItem& item) {
    const Vec2 target = toWorld(takeTarget());
    const auto handOver = [picture = Weak(item.picture), target, code = item.code](PlayContext& board) {
        board.host.flyGift(*picture, picture->worldPosition(), target, code);
    };
    item.picture->run(
        sequence(delay(wait + 0.3f), spawn(moveBy(0.3f, item.throwOffset), scaleTo(0.3f, 1.2f)), onBoard(handOver)));
}

void BackGroundPlay::Action_End_for_Item() {
    withBoard_([](PlayContext& board) { board.startItems.StartItem_Action_End(); });
    // Sweeps up the box, and any present that no board was left to take.
    run(sequence(delay(kReleaseAfterEnd), onBoard([](PlayContext& board) { board.startItems.releaseBoard(); }),
                 call([this] { removeChildByName(kGiftBoxName); })));
}

}  // namespace shoalkin
