// What the demonstration board makes of the shapes that a scan finds. Every shape is only marked, the
// one that makes a special too, and its neighbours are hit at once; the marked blocks go when the
// scan is over. So a square may use the cells of any run.
#pragma once

#include <vector>

#include "game/tutorial/demo_board/DemoContext.h"

namespace shoalkin {

class DemoMatches : public DemoPart {
public:
    using DemoPart::DemoPart;

    // The board's hooks of the same names.
    bool commitShape(const MatchShape& found);
    bool removeMarked(Cell cell);

private:
    void mark(const MatchShape& shape);
    void setting_StoneCrashHistory(Cell cell);
    Cell chooseCell(const MatchShape& shape);
    void mergeIntoSpecial(const MatchShape& shape, Cell target);
    void Check_BlockAround_Crash(Cell matched);
};

}  // namespace shoalkin
