/*
 * Has the game's own record types turn a fish or a decoration into its saved text, so the format
 * is the one they produce. The text is appended to what the store already holds under the key, so
 * storing the same creature twice adds it twice.
 */
#include "tools/playtest/driver/TankStock.h"

#include "game/core/data/DecoRecord.h"
#include "game/core/data/FishRecord.h"
#include "tools/playtest/driver/Session.h"

namespace playtest {
namespace {

// The game adds up the placed creatures of entries that name the same kind.
void appendEntry(Session& game, const char* key, int kind, const std::string& holdings) {
    const std::string saved = game.store().getString(key);
    // A separator goes only between entries: kind 4 after a saved kind 1 gives 1!...^4!... with no
    // leading ^.
    game.store().setString(key, saved + (saved.empty() ? "" : "^") + std::to_string(kind) + '!' + holdings);
}

}  // namespace

void storeFish(Session& game, const StoredFish& fish) {
    shoalkin::tagAQUARIUMFISHDATA record;
    record.fnAddFish(fish.color, fish.size, fish.theme, 1);
    appendEntry(game, "AquariumFIsh", fish.kind, record.fnSaveInfo());
}

void storeDeco(Session& game, const StoredDeco& deco) {
    shoalkin::tagAQUARIUMDECODATA record;
    record.fnAddDeco(deco.color, deco.theme, deco.position);
    appendEntry(game, "AquariumDeco", deco.kind, record.fnSaveData());
}

}  // namespace playtest
