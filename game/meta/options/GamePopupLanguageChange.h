#pragma once

// The list of languages. A choice swaps the text table and has every screen built again, this popup
// going with the rest; without one the manager returns to the options.

#include <cstddef>
#include <vector>

#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class GamePopupLanguageChange final : public GamePopupBase {
public:
    void fnInit() override;
    void fnFill() override { fnUpdate(); }

private:
    struct tagLANGUAGE_BUTTON {
        Button* button;
        std::size_t index;  // in kLanguageCodes
    };

    void addLanguageButton(Node& row, float across, std::size_t index);
    void fnUpdate();
    static void CBBtn(std::size_t index);

    std::vector<tagLANGUAGE_BUTTON> buttons_;
    std::size_t current_ = 0;
};

}  // namespace shoalkin
