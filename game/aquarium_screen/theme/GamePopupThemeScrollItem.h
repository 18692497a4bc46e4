#pragma once

// One theme in the theme list: its picture above its title or, while it is locked, above the number of
// stages that remain. Tapping an open one moves the player into that tank.

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "game/Engine.h"
#include "game/core/data/ThemeRecord.h"

namespace shoalkin {

class GamePopupThemeScrollItem final : public Node {
public:
    explicit GamePopupThemeScrollItem(const tagAQUARIUMBGDATA& theme);

    void fnUpdate(eAQUARIUM_THEME current);

private:
    bool neverOpens() const { return theme_.limitLevel == tagAQUARIUMBGDATA::kNeverOpens; }
    bool isOpen() const;

    void addLockedNote();
    void showOpen();
    void showLocked();
    void CBBtn();

    const tagAQUARIUMBGDATA& theme_;
    Button& card_;
    Button& picture_;
    Node* selectionMark_ = nullptr;
    Label* title_ = nullptr;
    // Takes the title's place. Null for a theme that was open when the row was built.
    Label* lockedNote_ = nullptr;
    Node* redDot_ = nullptr;
    Node* lock_ = nullptr;
};

}  // namespace shoalkin
