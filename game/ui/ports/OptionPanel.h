#pragma once

// The in-level option panel as the board and the back key see it. `UIOptions` is the one
// implementation; `GameUIMgr` owns it.

#include "game/ui/UIBase.h"

namespace shoalkin {

class OptionPanel : public UIBase {
public:
    virtual void setShow_InGameOptionUI(bool show) = 0;
    // Whether the panel is sliding in or out.
    virtual bool getActionPlay() const = 0;
};

}  // namespace shoalkin
