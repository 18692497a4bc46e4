#pragma once

// Says after how many stages a theme opens, and offers the creature shop meanwhile. No screen opens it.

#include "game/aquarium_screen/notices/TallNotice.h"

namespace shoalkin {

struct tagAQUARIUMBGDATA;

class GamePopupThemeUnlockInfo final : public TallNotice {
public:
    void fnInit() override;
    void fnFill() override;

private:
    void fnUpdate(const tagAQUARIUMBGDATA& theme);
    void CBGoCreatureShop();
};

}  // namespace shoalkin
