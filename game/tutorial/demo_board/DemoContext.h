// How the parts that only the demonstration board has reach each other. `PuzzlePlaytuto` makes them all
// and fills this in.
#pragma once

#include "game/board/BoardContext.h"

namespace shoalkin {

struct DemoContext {
    BoardContext& shared;
    class DemoHost& host;

    class DemoBlasts& blasts;
    class DemoCombinations& combinations;
    class DemoDealer& dealer;
    class DemoEnding& ending;
    class DemoFish& fish;
    class DemoHand& hand;
    class DemoMatches& matches;
    class DemoObjects& objects;
};

class DemoPart : public BoardPart {
public:
    explicit DemoPart(DemoContext& context) : BoardPart(context.shared), demo_(context) {}

protected:
    DemoContext& demo_;
};

}  // namespace shoalkin
