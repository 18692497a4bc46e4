/*
 * Writes the saved state of a player straight into the session's store, so it has to be done
 * before the game starts and reads it. The functions share nothing but that store; a later call
 * with the same key overwrites the earlier value.
 */
#include "tools/playtest/driver/ReturningPlayer.h"

#include "desktop/host/StandInHost.h"
#include "engine/core/Log.h"
#include "game/ui/ports/GuidePort.h"
#include "tools/playtest/driver/Session.h"

namespace playtest {

void makeReturningPlayer(Session& game) {
    for (const char* key : {"UserFirstSetting", "Terms", "Google", "Sound", "BGM", "Notice"}) {
        game.store().setBool(key, true);
    }
    for (const auto& [key, value] : {std::pair{"Tutorial", 10000},
                                     {"AquariumTheme", 1},
                                     {"CoinCount", 500},
                                     {"JewelryCount", 27},
                                     {"HeartCount", 5},
                                     {"AttenceGift", 1},
                                     {"FIrstPackageShowCount", 2}}) {
        game.store().setInt(key, value);
    }
    storeGuidesSeen(game, true);
    // The day of the month, read from the session's own clock and not from the machine's.
    game.store().setInt("LastLoginDay", game.clock().localNow().tm_mday);
    // With no copy in the cloud, the game would make the first one and say so.
    game.standIn().savedGame = "(Version_1";
}

void storeGuidesSeen(Session& game, bool seen) {
    // The last enumerator serves as the count. Keys are padded to two digits: guide00, guide01.
    for (int kind = 0; kind < shoalkin::eGUIDE_KIND_NONE; ++kind)
        game.store().setBool(engine::stringf("guide%02d", kind), seen);
}

void storeClears(Session& game, int stages) {
    // Only the second field varies, so 8 stages give 0@8@0@0@0.
    game.store().setString("GameClearData", "0@" + std::to_string(stages) + "@0@0@0");
}

}  // namespace playtest
