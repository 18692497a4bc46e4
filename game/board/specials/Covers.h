// Webs and boxes, which hold a block in place and take its hits. A box has no count of its own:
// the parts on the block's sprite are what is left of it.
#pragma once

#include "game/board/BoardContext.h"
#include "game/board/fx/Rubble.h"

namespace shoalkin {

class Covers : public BoardPart {
public:
    using BoardPart::BoardPart;

    void CreateMapBlock_ForTop();

    // One hit on whatever covers the cell; true when something took it.
    bool Crash_Top_Objects(Cell cell);
    // The same for the waves and the rainbow's combinations, which leave no debris of a box.
    bool peel(Cell cell);

    // True when there was a web to break.
    bool breakWeb(Cell cell, BreakSound sound = BreakSound::On);
    // Does nothing to a cell without a box.
    void CrashObject_Box(Cell cell);

private:
    enum class Debris { Thrown, None };
    bool takeBoxPart(Cell cell, Debris debris);
    void releaseKey(Cell cell);
    void UpCount_BreakBoxKey();
};

}  // namespace shoalkin
