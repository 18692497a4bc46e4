#pragma once

// The last warning before the win-streak gift is given up: on quitting a level, and on declining to
// play on. Their left button empties the streak and goes back to the aquarium.

#include <optional>
#include <string>

#include "game/puzzle_screen/rules/PlayOnOffer.h"
#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class GiftWarningPopup : public GamePopupBase {
protected:
    // Binds all but the right button.
    void buildWarning(int rightCaptionId, const std::optional<std::string>& price = {});

private:
    void CBExitBtn();
};

class GamePopupPresentGiveUp final : public GiftWarningPopup {
public:
    void fnInit() override;
};

// Takes `FailArgs`. The out-of-moves popup waits behind it, and its jewel offer is made once more.
class GamePopupPresentFail final : public GiftWarningPopup {
public:
    void fnInit() override;

private:
    void CBYesBtn();

    std::optional<PlayOnOffer> offer_;
};

}  // namespace shoalkin
