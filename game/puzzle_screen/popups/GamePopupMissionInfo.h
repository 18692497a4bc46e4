#pragma once

// The band that carries a stage's targets up the screen at the start of every attempt. It takes no
// input. When it has passed, it hands over to the demonstration of a new element, to a lesson or to play.

#include "game/ui/GamePopupBase.h"

namespace shoalkin {

class MissionStrip;

class GamePopupMissionInfo final : public GamePopupBase {
public:
    void fnInit() override;
    void setVisible(bool visible) override;
    void Action_Curtain(bool fade) override;

private:
    void Init_MissionInfo();
    void Init_Particle();

    void bringIn();
    void EndingAction();
    void EndingAction_ChooseNextScene();

    MissionStrip* missionBox_ = nullptr;
    Node* bubbles_ = nullptr;
};

}  // namespace shoalkin
