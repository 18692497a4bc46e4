// How the parts that only a stage's board has reach each other. `PlayParts` makes them all and
// fills this in.
#pragma once

#include "game/board/BoardContext.h"
#include "game/board/play/PlayHost.h"

namespace shoalkin {

struct PlayContext {
    BoardContext& shared;
    PlayHost& host;

    class StageIntro& intro;
    class BoardInput& input;
    class ItemAiming& itemAiming;
    class SwapOutcome& swapOutcome;
    class HintController& hints;
    class Shuffler& shuffler;
    class TurnEnd& turnEnd;
    class StageEnding& ending;
    class EndBonus& endBonus;
    class QuickFinish& quickFinish;
    class PlayOn& playOn;

    class Boosters& boosters;
    class BubbleGun& bubbleGun;
    class MissileFlight& missiles;
    class StartItems& startItems;
};

class PlayPart : public BoardPart {
public:
    explicit PlayPart(PlayContext& context) : BoardPart(context.shared), play_(context), host_(context.host) {}

protected:
    PlayContext& play_;
    PlayHost& host_;
};

}  // namespace shoalkin
