#pragma once

// The two notices that tell where coins come from. They look alike; only the first leads on to a stage.

#include "game/ui/popup/PictureNotice.h"

namespace shoalkin {

class GamePopupCoin final : public PictureNotice {
public:
    void fnInit() override;

private:
    void onOk() override { CBOkBtn(); }
    void CBOkBtn();
};

// No screen opens this one.
class GamePopupAfterPay final : public PictureNotice {
public:
    void fnInit() override;
};

}  // namespace shoalkin
