#pragma once

#include <string>

#include "tools/bake/stages/AreaSurvey.h"
#include "tools/bake/stages/StageSource.h"

namespace bake {

// The map rules that concern one area. What breaks them is reported at the area's first line, with its cell.
class AreaRules {
public:
    AreaRules(const StageSource& stage, size_t index, Problems& problems)
        : stage_(stage), index_(index), area_(stage.map.areas[index]), problems_(problems) {}

    // Values, covers, and things that take several cells.
    void checkCells() const;
    // Spawners, links and exits: blocks reach every cell, never go round, and drop objects get out.
    void checkFlow() const;
    // The start check of the game would otherwise shuffle the layout away.
    void checkOpening() const;

    void report(const std::string& message) const;
    void report(Cell cell, const std::string& message) const;

private:
    void checkValues(Cell cell) const;
    void checkFootprint(Cell corner, Cell size, const std::string& what, Grid<bool>& taken) const;
    void checkFixtures() const;
    void checkFeeding() const;
    void checkCycles() const;
    void checkDropObjects() const;
    std::vector<Cell> dropObjectSources() const;

    const StageSource& stage_;
    size_t index_;
    const MapData& area_;
    Problems& problems_;
};

}  // namespace bake
