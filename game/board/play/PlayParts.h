// Owns the parts that only a stage's board has. Only `PuzzlePlay` includes this; all others go
// through the context.
#pragma once

#include "game/board/play/BoardInput.h"
#include "game/board/play/EndBonus.h"
#include "game/board/play/HintController.h"
#include "game/board/play/ItemAiming.h"
#include "game/board/play/PlayOn.h"
#include "game/board/play/QuickFinish.h"
#include "game/board/play/Shuffler.h"
#include "game/board/play/StageEnding.h"
#include "game/board/play/StageIntro.h"
#include "game/board/play/SwapOutcome.h"
#include "game/board/play/TurnEnd.h"
#include "game/board/specials/Boosters.h"
#include "game/board/specials/BubbleGun.h"
#include "game/board/specials/MissileFlight.h"
#include "game/board/specials/StartItems.h"

namespace shoalkin {

// Holds every part by value, beside the context of references through which they reach one
// another. Members are initialised in the order they are declared, so shared and host must stay
// above context, and context above the parts that are built from it.
struct PlayParts {
    PlayParts(BoardContext& boardContext, PlayHost& playHost) : shared(boardContext), host(playHost) {}

    BoardContext& shared;
    PlayHost& host;

    // The parts named here do not exist yet; binding a reference to them is allowed, but using
    // them is not. A part's constructor must therefore not call on a part declared below it. The
    // references point into this very object, so a copy would still refer to the parts of the
    // first.
    PlayContext context{shared, host,     intro,       input,  itemAiming, swapOutcome, hints,    shuffler,  turnEnd,
                        ending, endBonus, quickFinish, playOn, boosters,   bubbleGun,   missiles, startItems};

    StageIntro intro{context};
    BoardInput input{context};
    ItemAiming itemAiming{context};
    SwapOutcome swapOutcome{context};
    HintController hints{context};
    Shuffler shuffler{context};
    TurnEnd turnEnd{context};
    StageEnding ending{context};
    EndBonus endBonus{context};
    QuickFinish quickFinish{context};
    PlayOn playOn{context};

    Boosters boosters{context};
    BubbleGun bubbleGun{context};
    MissileFlight missiles{context};
    StartItems startItems{context};
};

}  // namespace shoalkin
