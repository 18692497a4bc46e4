/*
 * Sets up a playable board in a bare scene: shared sound options, sprite sheets and the effect
 * layer first, then the host, the board and a relay that hands touches to it. The constructor
 * starts the stage, and finishing the intro is a separate step that runs the game until the notice
 * is open and the board's actions have ended.
 */
#include "tools/playtest/bots/LoneBoard.h"

#include "engine/assets/FrameCache.h"
#include "game/Port.h"
#include "game/board/fx/EffectLayer.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/GameSound.h"
#include "tools/playtest/driver/Session.h"

namespace playtest {
namespace {

using namespace shoalkin;

struct SoundOn final : SoundOptions {
    bool effectsOn() override { return true; }
    bool musicOn() override { return true; }
};

// The part that the root layer plays in the game.
class TouchRelay : public InputNode {
public:
    explicit TouchRelay(PuzzlePlay& board) : board_(board) { setTouchEnabled(true); }

    bool onTouchBegan(const Touch& touch) override {
        if (board_) board_->onTouchBegan(touch);
        return true;
    }
    void onTouchMoved(const Touch& touch) override {
        if (board_) board_->onTouchMoved(touch);
    }
    void onTouchEnded(const Touch& touch) override {
        if (board_) board_->onTouchEnded(touch);
    }

private:
    // Weak, because the relay sits in the scene beside the board and may outlive it; touches then
    // do nothing.
    Weak<PuzzlePlay> board_;
};

void prepareScene(Node& scene) {
    connectSingleton<SoundOptions, SoundOn>();
    for (const char* sheet : {"play/blocks.plist", "effect/effect.plist", "ui/ui01.plist", "ui/ui02.plist",
                              "ui/ui03.plist", "ui/ui04.plist"}) {
        frameCache().loadSheet(sheet);
    }
    scene.addChild(effectLayer(), root_z::kBoardEffects);
    effectLayer().initEffectLayer();
}

}  // namespace

LoneBoard::LoneBoard(Session& game, LoneStage stage) : game_(game) {
    // An effect layer that already has a parent shows that the scene was prepared, so a further
    // board does not set it up twice.
    if (!effectLayer().parent()) prepareScene(game.scene());

    auto host = std::make_unique<LoneHost>(std::move(stage));
    // The pointer is taken before ownership moves to the board, and is valid only as long as the
    // host lives there.
    host_ = host.get();
    const auto board = make<PuzzlePlay>(std::move(host));
    host_->serve(*board);
    board_ = board;

    board->initPuzzle();
    game.scene().addChild(board, root_z::kBoard);
    game.scene().add<TouchRelay>(*board);
    board->StartGame();
}

void LoneBoard::finishIntro() {
    if (!game_.waitUntil([&] { return host_->noticeOpened && board_->actionCount() == 0; })) {
        throw Failure("the intro does not end");
    }
    board_->CreateAction2_End();
}

}  // namespace playtest
