#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/data/Kinds.h"

namespace shoalkin {

struct tagGAME_CLEAR_DATA {
    eGAME_NAME game = eGAME_NAME_PUZZLE;
    int clearCount = 0;
    int adsClearCount = 0;
    bool openedByAds = false;
    bool openedByCoins = false;
};

// How many stages the player has cleared in each puzzle game. There is always a record for the match-3 game.
class GameClearData {
public:
    // Reads the stored form, "game@clears@adClears@byAds@byCoins" for each game, joined by "!".
    explicit GameClearData(std::string_view text = {});
    std::string toText() const;

    // Blank for a game without a record.
    tagGAME_CLEAR_DATA of(eGAME_NAME game) const;
    // These two are 0 for the numbers that stand for no game and for all games.
    int clears(eGAME_NAME game) const;
    int adsClears(eGAME_NAME game) const;

    int totalClears() const;
    // A list of just `eGAME_NAME_ALL` stands for every game.
    int totalClearsOf(const std::vector<int>& games) const;

    // False, and nothing changes, for a game without a record.
    bool setClears(eGAME_NAME game, int count);

private:
    std::vector<tagGAME_CLEAR_DATA> records_;
};

}  // namespace shoalkin
