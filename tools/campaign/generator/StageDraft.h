// A stage while it is being furnished: its areas, its header, and the choices that all of its elements go by.
#pragma once

#include "tools/bake/stages/StageSource.h"
#include "tools/campaign/generator/AreaDraft.h"

namespace campaign {

struct StageDraft {
    const Kit& kit;
    Dice& dice;
    int number = 0;
    int colours = 5;
    // Nothing takes more hits than this.
    int toughness = 1;
    // Within that, things take this many hits more than their pattern shows.
    int hardening = 0;

    std::vector<AreaDraft> areas;
    shoalkin::MapDataLight header;
    shoalkin::PresetQueues preset;
    // What the spawners in the middle of the first area give besides colours.
    shoalkin::DropWeights extras;

    // A count of 0 asks for all that are placed. Throws a Misfit when the HUD has no slot left.
    void addTarget(int type, int count = 0);
    int spareTargets() const;
    // For a thing of a kind that can take `most` hits.
    int hitsAt(const Mark& mark, int most) const;
    // About how many blocks a game of the usual length clears.
    int blocksPerGame() const;

    bake::StageSource finish() const;
};

}  // namespace campaign
