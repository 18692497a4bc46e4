#pragma once

// Asks for a rating of one to five stars. Five lead to the store's review page, and fewer to the
// support mail. No screen opens it.

#include <array>

#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class GamePopupReview final : public GamePopupBase {
public:
    void fnInit() override;

private:
    static constexpr int kStarCount = 5;

    void addStars(Node& picture);
    void CBStarBtn(Button& sender, int star, TouchPhase phase);
    void CBYesBtn();

    std::array<Sprite*, kStarCount> fullStars_{};
    int rating_ = 0;  // the index of the last star touched
};

}  // namespace shoalkin
