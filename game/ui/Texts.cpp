/*
 * Looks up a text by its id in the game data.
 */
#include "game/ui/Texts.h"

#include "game/core/data/GameData.h"

namespace shoalkin {

std::string textOf(int id) {
    return gameData().fnFindLanguageByIndex(id);
}

}  // namespace shoalkin
