#pragma once

// The attendance calendar: a week of daily gifts, of which today's is granted as the popup is built.
// Any touch, or the back key, then collects it, which only shows the gift flying to the HUD.

#include <array>
#include <string_view>
#include <vector>

#include "game/ui/GamePopupBase.h"

namespace shoalkin {

struct tagATTENDANCEDATA;

class GamePopupAttendance final : public GamePopupBase {
public:
    void fnInit() override;
    void setVisible(bool visible) override;
    // Empty, so that every touch counts as one outside.
    Rect fnGetPopupRect() const override { return {}; }
    void pressOwnButton() override { CBCloseBtn(); }

private:
    // A picture that peeps in at one of the screen's lower corners.
    struct CornerDeco {
        Sprite* picture = nullptr;
        Vec2 hidden;
        Vec2 shown;
    };

    void Init_TitleDeco();
    void Init_Deco();
    void addWeekday(int weekday, const tagATTENDANCEDATA& day);
    void addLastDay(const tagATTENDANCEDATA& day);
    Button& addDayButton(Node& parent, std::string_view image, const Rect& area);
    static void Add_Today(Button& button);

    void playOpening();
    void playClosing();
    void CBCloseBtn();
    void fnCloseWindow();

    std::vector<const tagATTENDANCEDATA*> week_;
    int today_ = 0;
    std::array<CornerDeco, 2> corners_{};
    // Holds the first day still open, unless that is the last, and hides to bare its greyed copy.
    Node* firstOpenDay_ = nullptr;
    bool collected_ = false;
};

}  // namespace shoalkin
