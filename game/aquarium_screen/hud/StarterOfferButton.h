#pragma once

// The starter package on the aquarium HUD: when it is offered, and the button that counts its three
// days down. The button exists only while an offer runs.

#include "game/aquarium_screen/hud/HudLook.h"

namespace shoalkin {

class StarterOfferButton {
public:
    explicit StarterOfferButton(Node& hud);

    // Null while no offer runs.
    Button* button() const { return button_.get(); }

    // Starts an offer and opens its popup, if the player has come far enough for the next one.
    void fnFirstPackageTutorial();
    // Refreshes the countdown, and removes the button at its end.
    void Update_FirstPackage();
    void removeIfTaken();

private:
    void Create_FirstPackageUI();

    Node& hud_;
    Ref<Button> button_;
    Label* countdown_ = nullptr;
};

}  // namespace shoalkin
