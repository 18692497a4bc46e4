// Counts the mission objects that leave the board and sends their icons to the HUD. An object
// counts as flying at once, which is enough to meet a target, and as arrived when its icon lands.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

class MissionCollector : public BoardPart {
public:
    using BoardPart::BoardPart;

    // These leave the cell as it is.
    void collectColour(Cell cell, float delay);
    void collectDropObject(Cell cell);
    void collectSnack(Cell cell);
    void breakPig(Cell cell);
    // One letter for each target that still needs letters.
    void sendLetters(Cell mailbox);
    // The show of one letter, which counts nothing.
    void sendLetter(Cell mailbox, Callback onArrive = {});

    // Empties the cell too. A coin scores nothing.
    void collectCoin(Cell cell, float delay);

    // The HUD's slot for the target; the first slot when the stage has no such target.
    int slotOf(int type) const;
    // Counts the object as flying, shows the flight and calls `onArrive` at its end.
    void send(Tally& tally, const HudFlight& flight, Callback onArrive);
    // Counts an arrival and has the HUD pulse the target's icon and recount.
    void arrive(Tally& tally, int type);
    void announce(int type);

    void UpCount_BreakBlock(int kind) { state_.counters.colour(kind).arrive(); }
    void UpCount_BreakClock(int dropObject);
    void UpCount_PetSnack() { arrive(state_.counters.BreakPetSnackCount, eMISSION_TYPE_PET_SNACK); }
    void UpCount_BreakCoin() { arrive(state_.counters.BreakCoinCount, eMISSION_TYPE_COIN); }
    void UpCount_MailBox() { arrive(state_.counters.BreakMailBoxCount, eMISSION_TYPE_MAILBOX); }
    void UpCount_SpecialPig();
    // Drops the statues whose flight has ended, and lets the board settle again.
    void UpCount_Statue_Object();

private:
    std::optional<int> slotNeeding(int type, int collected) const;
};

}  // namespace shoalkin
