/*
 * Keeps a save in memory, replacing the previous one, and reports success.
 */
#include "desktop/host/StandInHost.h"

namespace shoalkin {

bool StandInHost::writeSavedGame(const std::string& text) {
    savedGame = text;
    return true;
}

}  // namespace shoalkin
