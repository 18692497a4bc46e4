#pragma once

// The base of the two questions that come before a creature leaves the tank: whether to sell it, and
// whether to store it. Each is about one fish or one decoration, and shows its picture.

#include <string>

#include "game/aquarium/DecoBase.h"
#include "game/aquarium/FishBase.h"
#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class PartingPopup : public GamePopupBase {
public:
    // Null while the popup is about a decoration.
    FishBase* getFish() const { return fish_.get(); }

protected:
    static constexpr Color kNameColor{107, 107, 107};

    // `picturePlace` is in fractions of the inner panel.
    void buildFrame(int title, int leftCaption, int rightCaption, Vec2 picturePlace);
    // Takes the creature from the opener's arguments. False when there is none to show.
    bool adoptCreature();

    DecoBase* deco() const { return deco_.get(); }
    void showCreature(const FishBase& fish);
    void showCreature(const DecoBase& deco);

private:
    void Init_CreatureBG(Vec2 place);
    void showPicture(const std::string& path);

    Weak<FishBase> fish_;
    Weak<DecoBase> deco_;
    Node* pictureBox_ = nullptr;
};

}  // namespace shoalkin
