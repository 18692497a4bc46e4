#pragma once

#include "engine/scene/Layer.h"
#include "game/core/app/CameraShake.h"
#include "game/core/app/IdleGuide.h"
#include "game/core/app/ScreenCover.h"
#include "game/core/app/Screens.h"
#include "game/core/app/StateMachine.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/RunState.h"

namespace shoalkin {

// The root layer, which lives for the whole run and ties the screens together: it loads what all
// boards share, ticks every manager once a frame and receives the touches and the back key. The work
// itself is done by the small classes of this folder. Code below knows it as `gameRoot()` and
// `runState()`.
class GameBase final : public Layer, public RunState, public GameRoot {
public:
    static GameBase& getShareGameBase() { return singleton<GameBase>(); }

    GameBase();
    void onSingletonCreated() { InitForPuzzlePlay(); }

    Node& rootNode() override { return *this; }

    void fnChangeState(eGAME_STATE state) override { states_.changeTo(state); }
    void fnViewChangeCreate(eGAME_STATE target, eCHANGE_SCREEN kind) override {
        cover_.fnViewChangeCreate(target, kind);
    }
    void fnViewChangeStateChange() override { cover_.fnViewChangeStateChange(); }
    void fnViewChangeDestroy() override { cover_.fnViewChangeDestroy(); }
    void fnCloudLoadGameReload(bool restart) override;
    eGAME_NAME fnGetGameNameAtGameState() const override;

    bool isTermsShow() override;
    void fnNotificationSetting() override;
    void fnNotificationCancel() override;

    bool getIsGame_PlayAction() const override;
    bool isTutoBlock() const override;
    bool isTutoGuide() const override;
    void StartItem_Maker() override;
    void startCameraShake() override { shake_.start(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onKeyReleased(Key key) override;

private:
    void onExit() override;

    void InitForPuzzlePlay();
    void InitForPuzzlePlay_UserDefault();

    void fnCycle(float dt);
    void tickCurrentState(float dt);
    void tickScreen(float dt);
    void abandonScreens();

    Screens screens_{*this};
    StateMachine states_{*this, screens_};
    ScreenCover cover_{*this};
    CameraShake shake_{*this};
    IdleGuide idleGuide_;
};

}  // namespace shoalkin
