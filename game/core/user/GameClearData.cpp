/*
 * Parses, queries and writes back the list of clear records, one for each game as a rule. The
 * constructor fills the list and makes sure that the match-3 game is in it; the queries then
 * search it by game. Sums are saturated, so very large counts stop at the limit of int and do not
 * wrap.
 */
#include "game/core/user/GameClearData.h"

#include "game/core/data/Saturate.h"
#include "game/core/data/Table.h"
#include "game/core/data/Tokens.h"

namespace shoalkin {
namespace {

using Record = tagGAME_CLEAR_DATA;

bool isOneGame(eGAME_NAME game) {
    return game != eGAME_NAME_NONE && game != eGAME_NAME_ALL;
}

}  // namespace

GameClearData::GameClearData(std::string_view text) {
    for (const std::string_view record : splitNonEmpty(text, '!')) {
        // A record of nothing but "@" holds no numbers and is skipped.
        if (splitNonEmpty(record, '@').empty()) continue;
        const auto [game, clears, adsClears, byAds, byCoins] = firstInts<5>(record, '@');
        records_.push_back({static_cast<eGAME_NAME>(game), clears, adsClears, byAds != 0, byCoins != 0});
    }
    // A default record is a blank one for the match-3 game, so an empty text still gives one
    // record with 0 clears.
    if (!findRow(records_, &Record::game, eGAME_NAME_PUZZLE)) records_.emplace_back();
}

std::string GameClearData::toText() const {
    std::vector<std::string> pieces;
    for (const auto& [game, clears, adsClears, byAds, byCoins] : records_) {
        // The two flags become 0 or 1, so 12 clears, 1 of them in the ad count, and no flag end in
        // "@12@1@0@0".
        pieces.push_back(joinInts({game, clears, adsClears, byAds, byCoins}, '@'));
    }
    return join(pieces, '!');
}

Record GameClearData::of(eGAME_NAME game) const {
    const Record* record = findRow(records_, &Record::game, game);
    return record ? *record : Record{.game = game};
}

int GameClearData::clears(eGAME_NAME game) const {
    return isOneGame(game) ? of(game).clearCount : 0;
}

int GameClearData::adsClears(eGAME_NAME game) const {
    return isOneGame(game) ? of(game).adsClearCount : 0;
}

int GameClearData::totalClears() const {
    int total = 0;
    for (const Record& record : records_) total = saturatedSum(total, record.clearCount);
    return total;
}

int GameClearData::totalClearsOf(const std::vector<int>& games) const {
    // Holds only when that number stands alone; next to others it is matched like any game.
    if (games.size() == 1 && games.front() == eGAME_NAME_ALL) return totalClears();
    int total = 0;
    for (const int game : games) {
        for (const Record& record : records_) {
            // A game listed twice is counted twice, and an empty list gives 0.
            if (record.game == game) total = saturatedSum(total, record.clearCount);
        }
    }
    return total;
}

bool GameClearData::setClears(eGAME_NAME game, int count) {
    Record* record = findRow(records_, &Record::game, game);
    // Replaces the count and does not add to it, so the caller works out the new total.
    if (record) record->clearCount = count;
    return record != nullptr;
}

}  // namespace shoalkin
