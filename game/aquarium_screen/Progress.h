#pragma once

// The one measure of progress by which the aquarium screen opens its buttons, creatures and themes.

#include "game/core/user/GameUserData.h"

namespace shoalkin {

inline int stagesCleared() {
    return userData().fnGetGameClearCount(eGAME_NAME_PUZZLE);
}

}  // namespace shoalkin
