#pragma once

#include <string>

#include "game/core/user/GameClearData.h"
#include "game/core/user/Setting.h"

namespace shoalkin {

// The stages that the player has cleared, kept in step with the settings store.
class StageProgress {
public:
    void load();

    const GameClearData& clears() const { return clears_; }
    void setClears(eGAME_NAME game, int count);
    void save() const;

    // A digit for each map, counted from 1. The game only reads these: its stage number comes from the clear count.
    int mapDigit(int map) const;
    int firstUnclearedMapIndex() const;

private:
    GameClearData clears_;
    Setting<std::string> mapDigits_{key::kMapClears};
};

}  // namespace shoalkin
