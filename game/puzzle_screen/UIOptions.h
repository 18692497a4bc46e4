#pragma once

#include "game/ui/ports/OptionPanel.h"

namespace shoalkin {

// The option panel that slides over a level.
class UIOptions final : public OptionPanel {
public:
    // PENDING: every body below.
    void setShow_InGameOptionUI(bool) override {}
    bool getActionPlay() const override { return false; }
};

} // namespace shoalkin
