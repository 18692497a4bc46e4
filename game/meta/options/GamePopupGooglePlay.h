#pragma once

// The games service on a panel of its own, with the cloud save and load. It goes by the sign-in that
// was stored at start-up, not the live one. No screen opens it.

#include <array>

#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class GamePopupGooglePlay final : public GamePopupBase {
public:
    void fnInit() override;
    void fnFill() override { fnUpdate(); }

private:
    enum Id { SignIn, Save, Load, Achievements, Leaderboard, IdCount };

    Button& addButton(Id id, Size size, Vec2 place);
    void Init_LoginBtn();
    void addServiceButton(Id id, Vec2 place, int caption);
    void fnUpdate();
    static void CBBtn(Id id);

    Sprite* signInIcon_ = nullptr;
    std::array<Label*, IdCount> captions_{};
};

}  // namespace shoalkin
