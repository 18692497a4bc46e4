#pragma once

// The starter package: a fixed bundle that can be taken once, for nothing, while its countdown runs.

#include <cstddef>

#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class GamePopupFirstPackage final : public GamePopupBase {
public:
    void fnInit() override;
    void setVisible(bool visible) override;
    void fnTick(float) override { Render_LeftTime(); }
    Rect fnGetPopupRect() const override { return getFirstPackageRect(); }

    // The panel without its soft edge.
    Rect getFirstPackageRect() const;

private:
    void addHeading();
    void addPresent();
    void Make_PackageItems(std::size_t slot);
    void addOkButton();
    void addMascot();
    static void Rotation_Effect(Node& sparkle);

    void playOpening();
    void playClosing();
    void Render_LeftTime();
    static void CBOkBtn();
    static void Buyfx();

    Sprite* panel_ = nullptr;
    Label* countdown_ = nullptr;
    Node* mascot_ = nullptr;
};

}  // namespace shoalkin
