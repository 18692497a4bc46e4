#pragma once

// The HUD's left panel: the moves that are left, the missions and the stage's number.

#include <array>

#include "engine/text/Label.h"
#include "game/puzzle_screen/hud/SidePanel.h"

namespace shoalkin {

class MissionSlots;

class StagePanel : public SidePanel {
public:
    static constexpr float kMovesAboveMiddle = 150.f;

    explicit StagePanel(bool hard);

    void showStage(int stage);
    void showMoves(int moves) { moves_->setText(std::to_string(moves)); }
    void blinkMoves(bool blinking);

    Label& movesLabel() const { return *moves_; }
    MissionSlots& missions() const { return *missions_; }

private:
    void Init_StageInfo(Color textColor, Color markerColor);
    void Init_MovesInfo(Color textColor);
    void Init_CenterInfo();

    Label* stage_ = nullptr;
    std::array<Sprite*, 2> stageMarkers_{};
    Label* moves_ = nullptr;
    MissionSlots* missions_ = nullptr;
};

}  // namespace shoalkin
