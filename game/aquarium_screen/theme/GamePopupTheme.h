#pragma once

// The list of the tank's themes. It is also built hidden, because refreshing its rows is what marks a
// theme as new.

#include <vector>

#include "game/core/data/Kinds.h"
#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class GamePopupThemeScrollItem;
struct tagAQUARIUMBGDATA;

class GamePopupTheme final : public GamePopupBase {
public:
    void fnInit() override;
    void fnFill() override;

private:
    void Init_Scroll();
    void buildRows();
    void insert_ThemeSlot(const tagAQUARIUMBGDATA& theme);
    void fnUpdate(eAQUARIUM_THEME current);

    ListView* list_ = nullptr;
    std::vector<GamePopupThemeScrollItem*> rows_;
    int clearsShown_ = 0;
};

}  // namespace shoalkin
