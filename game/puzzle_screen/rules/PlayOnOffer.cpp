/*
 * Builds the offer to play on from a row of the replay table and carries it out on the board. make
 * picks the row and lists its specials, pay takes the price, and fnRePlayGame or fnRePlayGameAds
 * starts the flights. The moves and specials fly at the same time, and play resumes when the last
 * has landed.
 */
#include "game/puzzle_screen/rules/PlayOnOffer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "game/board/PuzzlePlay.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/RunState.h"
#include "game/puzzle_screen/Level.h"
#include "game/ui/ButtonBinding.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/popup/DismissalEffects.h"
#include "game/ui/popup/JewelPayment.h"

namespace shoalkin {

namespace {

constexpr std::size_t kRowsInUse = 3;

// Both answer the seconds until the last thing has landed.
float flyMoves(PuzzlePlay& board) {
    level::playSound("sound/Get");
    const float seconds =
        uiMgr().Make_Get_Action("playon_icon.png", screenPoint(kDesignSize.centre()), ePLAY_UI_FLY_TARGET_MOVES, 1);
    // The used count is read as the flight starts and lowered when it lands, so 20 moves used
    // become 15.
    board.run(after(seconds, [&board, used = board.getUserMoveCount()] {
        board.setUserMoveCount(used - PlayOnOffer::kExtraMoves);
        board.setisOnceAlert(false);
    }));
    return seconds;
}

float flySpecials(PuzzlePlay& board, const std::vector<BonusSpecial>& bonus) {
    const std::vector<ReservedCell> cells = board.Get_ToChangeBlockInfo(static_cast<int>(bonus.size()));
    float longest = 0.f;
    // The board may offer fewer cells than there are specials; those without a cell are left out.
    for (std::size_t i = 0; i < std::min(cells.size(), bonus.size()); ++i) {
        const BonusSpecial special = bonus[i];
        const char* picture = special.kind == BonusSpecial::Rainbow ? "block_spe.png" : "block_bomb0000.png";
        const float seconds = uiMgr().Make_Get_Action(picture, special.from, cells[i].worldPosition);
        board.run(after(seconds, [&board, special, cell = cells[i].cell] {
            board.Change_BlockToSpecial(special.colour, special.kind, cell);
        }));
        longest = std::max(longest, seconds);
    }
    return longest;
}

void fnRePlayGameOne(PuzzlePlay& board) {
    runState().setPlayActionFlags(false, false);
    slidePuzzleHudBackIn();
    board.shuffleIfStuck();
}

void deliver(PuzzlePlay& board, const std::vector<BonusSpecial>& bonus) {
    const float movesLand = flyMoves(board);
    // Without specials nothing on the board has changed, so play is handed back directly, with a
    // shuffle if no move is left. With specials, CheckMatch_Once takes over instead.
    if (bonus.empty()) return board.run(after(movesLand, [&board] { fnRePlayGameOne(board); }));
    const float allLand = std::max(movesLand, flySpecials(board, bonus));
    board.run(after(allLand, [&board] { board.CheckMatch_Once(); }));
}

void resumeWith(const std::vector<BonusSpecial>& bonus) {
    level::playSound(kButtonSound);
    level::restartMusic();
    slidePuzzleHudBackIn();
    // The action takes its own copy of the list, because the offer it came from may be gone when
    // it runs.
    if (PuzzlePlay* board = level::board()) board->run(call([board, bonus] { deliver(*board, bonus); }));
}

}  // namespace

const tagReplayData* PlayOnOffer::rowFor(std::span<const tagReplayData> table, int loseCount) {
    const auto inUse = table.first(std::min(table.size(), kRowsInUse));
    if (inUse.empty()) return nullptr;
    const auto row = std::ranges::find(inUse, loseCount, &tagReplayData::loseCount);
    // With rows for 1, 2 and 3, a count of 7 matches none and gets the third. The pointer leads
    // into the caller's table and is good only as long as that is.
    return row == inUse.end() ? &inUse.back() : &*row;
}

std::optional<PlayOnOffer> PlayOnOffer::make(int loseCount) {
    const tagReplayData* row = rowFor(gameData().replayOffers(), loseCount);
    if (!row) return std::nullopt;

    PlayOnOffer offer;
    offer.loseCount_ = loseCount;
    offer.price_ = row->jewelry;
    const int colours = level::board() ? level::board()->getBlockColorCount() : 1;
    for (const auto kind : {BonusSpecial::Rocket, BonusSpecial::Bomb, BonusSpecial::Rainbow}) {
        // The kinds count from 1 and the items from 0, so Bomb, 2, reads items[1].
        for (int i = 0; i < row->items[kind - BonusSpecial::Rocket]; ++i) {
            // Only a rainbow needs a colour, drawn from those on the board; without a board it is
            // 1.
            const int colour = kind == BonusSpecial::Rainbow ? GameMath::fnRandom(1, colours) : 0;
            offer.bonus_.push_back({kind, colour, screenPoint(kDesignSize.centre())});
        }
    }
    return offer;
}

bool PlayOnOffer::pay(GamePopupBase& buyer) const {
    if (spendJewelsOrOpenShop(buyer, price_)) return true;
    // The player is off to the shop and play does not resume, so the flags are cleared here
    // instead of by the replay.
    runState().setPlayActionFlags(false, false);
    return false;
}

void PlayOnOffer::fnRePlayGame() const {
    // Only the paid route raises the lose count; the route by ad leaves it as it was.
    if (PuzzlePlay* board = level::board()) board->setLoseCount(loseCount_ + 1);
    resumeWith(bonus_);
}

void PlayOnOffer::fnRePlayGameAds() {
    resumeWith({});
}

}  // namespace shoalkin
