/*
 * Builds the two places a bot can play from behind one interface. One wraps a lone board and
 * answers from what its host has noted; the other launches the whole game, walks it from the
 * aquarium to the puzzle and answers from the run state, the popups and the HUD. The constructors
 * do the waiting, so a finished seat has its intro behind it and can take a move.
 */
#include "tools/playtest/bots/Seat.h"

#include "engine/core/Log.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/ports/GuidePort.h"
#include "tools/playtest/bots/LoneBoard.h"
#include "tools/playtest/driver/ReturningPlayer.h"
#include "tools/playtest/driver/Session.h"

namespace playtest {
namespace {

using namespace shoalkin;

class LoneSeat : public Seat {
public:
    LoneSeat(Session& game, const LoneStage& stage) : lone_(game, stage) { lone_.finishIntro(); }

    PuzzlePlay& board() const override { return lone_.board(); }
    bool isBusy() const override { return lone_.host().isBusy(); }
    bool hasFailed() const override { return lone_.host().fails > 0; }
    bool isResultOpen() const override { return lone_.host().resultOpened; }
    void armItem(int item) override { board().Use_Item_Mode_Change(item); }
    void leave() override { board().removeFromParent(); }

private:
    LoneBoard lone_;
};

class GameSeat : public Seat {
public:
    // Clears and guide flags go into the store before the launch, so that the game starts with
    // them. For stage 12, the number of clears handed over is 11.
    GameSeat(Session& game, int stage) : game_(game) {
        makeReturningPlayer(game);
        storeClears(game, stage - 1);
        for (int guide = 0; guide < eGUIDE_KIND_NONE; ++guide) game.store().setBool(stringf("guide%02d", guide), true);
        game.launch();
        await([] { return runState().geteGameState() == eGAME_STATE_AQUARIUM; }, "the aquarium");
        arriveEmptyHanded(stage);

        gameRoot().fnViewChangeCreate(eGAME_STATE_PUZZLE, eCHANGE_SCREEN_CHANGE);
        await([] { return popups().fnPopupOpenCheckAtIndex(ePOPUP_NUMBER_MISSION_INFO); }, "the mission notice");
        popups().fnPopupDestroy();
        // The intro's last step is called by hand, and only when no action is left on the board,
        // so that it does not cut into the slide.
        await([&] { return board().actionCount() == 0; }, "the end of the slide");
        board().CreateAction2_End();
    }

    PuzzlePlay& board() const override { return *runState().getPuzzlePlay(); }
    bool isBusy() const override { return runState().hasPlayActionFlag(); }
    bool hasFailed() const override {
        return popups().fnPopupOpenCheckAtIndex(ePOPUP_NUMBER_FAIL) ||
               popups().fnPopupOpenCheckAtIndex(ePOPUP_NUMBER_PRESENT_FAIL);
    }
    bool isResultOpen() const override { return popups().fnPopupOpenCheckAtIndex(ePOPUP_NUMBER_RESULT); }
    std::optional<bool> hudVerdict() const override { return uiMgr().getGamePlayUI()->getChecked_All_Mission(); }
    void armItem(int item) override {
        // Sets the player's count of the item to one first, so the bot has one to use however many
        // it has used before.
        userData().SaveUserData_UserItemCount(item, 1);
        uiMgr().getGamePlayUI()->setting_ItemUse(item);
    }
    void leave() override { gameRoot().fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_CHANGE); }

private:
    // A step that does not come within 20 seconds becomes a Failure that names it, and no seat is
    // made.
    void await(const std::function<bool()>& condition, const std::string& what) {
        if (!game_.waitUntil(condition, 20)) throw Failure(what + " never comes");
    }

    // The device is the one that earlier attempts were played on, so it may hold their winning streak.
    void arriveEmptyHanded(int stage) {
        game_.wait(1);
        popups().fnPopupDestroy();
        userData().Init_PresentStack();
        if (stage >= gameData().unlockLevel(Feature::Gauge)) userData().finishLesson(Feature::Gauge);
    }

    Session& game_;
};

}  // namespace

std::unique_ptr<Seat> sitAlone(Session& game, const LoneStage& stage) {
    game.startEmpty();
    return std::make_unique<LoneSeat>(game, stage);
}

std::unique_ptr<Seat> sitInGame(Session& game, int stage) {
    return std::make_unique<GameSeat>(game, stage);
}

}  // namespace playtest
