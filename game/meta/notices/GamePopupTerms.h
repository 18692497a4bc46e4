#pragma once

// The consent to the terms of service and the privacy policy that a first start in Korean waits for.
// Nothing closes it but a tick in both boxes.

#include <functional>
#include <string_view>

#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class GamePopupTerms final : public GamePopupBase {
public:
    void fnInit() override;

private:
    // Gives the clause's tick, or null when a picture is missing.
    Sprite* addClause(std::string_view picture, float up, std::function<void()> onShow, std::function<void()> onTick);
    static void CBServiceShowBtn();
    static void CBTermsShowBtn();
    void CBServiceCheckBoxBtn() { toggle(*serviceTick_); }
    void CBTermsCheckBoxBtn() { toggle(*privacyTick_); }
    void toggle(Sprite& tick);
    void fnNextStep();
    void CBNextStep();

    Sprite* serviceTick_ = nullptr;
    Sprite* privacyTick_ = nullptr;
    bool finished_ = false;
};

}  // namespace shoalkin
