#pragma once

// The options: the player's four switches, the way to the language list, the games service and the
// support contact. Each switch is stored as it is flipped.

#include <array>

#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class GamePopupOption final : public GamePopupBase {
public:
    enum Id { Music, Effects, Notices, PowerSaving, Language, SignIn, Achievements, Leaderboard, Contact, IdCount };

    void fnInit() override;
    void fnFill() override { fnUpdate(); }

private:
    struct ButtonLayout;

    // What hangs on one button. Only a switch has the "off" pair, and a small button has no captions.
    struct Control {
        Button* button = nullptr;
        Sprite* icon = nullptr;
        Sprite* offIcon = nullptr;
        Label* caption = nullptr;
        Label* offCaption = nullptr;
    };

    void addControl(const ButtonLayout& layout);
    void Init_GeneralAndGooglePlay();
    void fnUpdate();
    void showSwitch(Id id, bool on);
    void showSignIn(bool signedIn);
    void CBBtn(Id id);

    std::array<Control, IdCount> controls_{};
};

}  // namespace shoalkin
