#pragma once

#include "game/ui/ports/PuzzleHud.h"

namespace shoalkin {

// The HUD of a level: moves, missions, items and the bubble-gun gauge.
class GamePlayUI final : public PuzzleHud {
public:
    // PENDING: every body below.
    void fnTIck(float) override {}
    void setting_Mode(ePLAY_UI_MODE) override {}
    void setNewProgressAction(bool) override {}
    Vec2 getUIPosition(ePLAY_UI_POSITION) const override { return {}; }
    void setting_ItemUse(int) override {}
    bool getbIsUseItem() const override { return false; }
    Node* missionIcon(int) const override { return nullptr; }
    Node* itemButton(int) const override { return nullptr; }
    void setting_MissionInfo(const MapDataLight&) override {}
    void Update_MissionCount() override {}
    void Update_MissionCount2(int) override {}
    bool getChecked_All_Mission() const override { return false; }
    void Effect_ActionImage2(Node*, Node*) override {}
    void Five_Move_Action(bool) override {}
    void Init_Gage_Info(bool) override {}
    float bubbleGunPercentage() const override { return 0.f; }
    void Play_BubbleGun_Toss_Effect() override {}
    void fnCoinUpdate() override {}
    Vec2 fnCoinUpdateActionPosition() const override { return {}; }
    float Make_GetAction(std::string_view, Vec2, Vec2) override { return 0.f; }
    float Make_GetAction(std::string_view, Vec2, ePLAY_UI_FLY_TARGET, int) override { return 0.f; }
    float Make_GetAction(std::string_view, Color, Vec2, ePLAY_UI_FLY_TARGET, int, float) override { return 0.f; }
    float Make_Get_Action_Drop(std::string_view, Vec2, ePLAY_UI_FLY_TARGET, int) override { return 0.f; }
    float Make_GetStatue_Action(std::string_view, Vec2, ePLAY_UI_FLY_TARGET, int, float) override { return 0.f; }
    float Make_GetButterfly_Action(Vec2, ePLAY_UI_FLY_TARGET, float) override { return 0.f; }
    float Make_GetAction_Icon(std::string_view, Vec2, Vec2, int) override { return 0.f; }
    float Action_Present(Sprite&, Vec2, Vec2, int, int) override { return 0.f; }
};

} // namespace shoalkin
