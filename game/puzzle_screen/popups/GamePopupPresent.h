#pragma once

// Explains the win-streak gift. Once it has been opened, every cleared stage grows the streak.

#include "game/ui/popup/PictureNotice.h"

namespace shoalkin {

class GamePopupPresent final : public PictureNotice {
public:
    void fnInit() override;
};

}  // namespace shoalkin
