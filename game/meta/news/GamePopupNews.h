#pragma once

// The list of what is new in the game. It does not open while the news table is empty.

#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class GamePopupNews final : public GamePopupBase {
public:
    void fnInit() override;
    bool hasContent() const override { return hasNews_; }

private:
    bool hasNews_ = false;
};

}  // namespace shoalkin
