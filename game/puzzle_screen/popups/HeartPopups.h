#pragma once

// The three popups about hearts: they are full, they are endless for a while, or some are missing
// and can be bought back.

#include "game/ui/popup/PictureNotice.h"

namespace shoalkin {

class CurrencyBar;

class GamePopupHeartFull : public PictureNotice {
public:
    void fnInit() override { buildReadyNotice("img_heart_full.png"); }

protected:
    void buildReadyNotice(std::string_view heartImage);
    void onOk() override;
};

// Gives way to one of the other two when the time is up.
class GamePopupHeartInf final : public GamePopupHeartFull {
public:
    void fnInit() override;
    void fnTick(float dt) override;

private:
    Label* timer_ = nullptr;
};

// Closes by itself once the hearts are full.
class GamePopupHeartLack final : public PictureNotice {
public:
    static constexpr int kRefillPrice = 95;

    void fnInit() override;
    void fnTick(float dt) override;

private:
    void onOk() override;

    Label* timer_ = nullptr;
    CurrencyBar* jewelBar_ = nullptr;
};

}  // namespace shoalkin
