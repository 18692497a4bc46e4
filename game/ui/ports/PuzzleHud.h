#pragma once

// The in-level HUD as the board and the popup manager see it. `GamePlayUI` is the one
// implementation; `GameUIMgr` owns it. All points are world points.

#include <string_view>

#include "game/ui/GameUiBase.h"

namespace engine {
class Sprite;
}

namespace shoalkin {

struct MapDataLight;

enum ePLAY_UI_MODE : int {
    ePLAY_UI_MODE_INIT = -1,
    ePLAY_UI_MODE_EXIT = 0,
    ePLAY_UI_MODE_STAGE_START = 1,
    ePLAY_UI_MODE_PLAY = 2,
    ePLAY_UI_MODE_ENDING = 3,
    ePLAY_UI_MODE_RESTART = 4,
    ePLAY_UI_MODE_SLIDE_OUT = 100,
    ePLAY_UI_MODE_SLIDE_IN = 200,
    ePLAY_UI_MODE_ITEM_USE = 300,
    ePLAY_UI_MODE_ITEM_CANCEL = 400,
};

enum ePLAY_UI_POSITION : int {
    ePLAY_UI_POSITION_ITEM_3 = 0,
    ePLAY_UI_POSITION_MOVES = 1,
    ePLAY_UI_POSITION_ITEM_2 = 4,
    ePLAY_UI_POSITION_ITEM_1 = 5,
    ePLAY_UI_POSITION_GAUGE_FILL = 7,
    ePLAY_UI_POSITION_GAUGE = 10,
    ePLAY_UI_POSITION_MISSION_1 = 12,
    ePLAY_UI_POSITION_MISSION_2 = 13,
    ePLAY_UI_POSITION_MISSION_3 = 14,
};

enum ePLAY_UI_FLY_TARGET : int {
    ePLAY_UI_FLY_TARGET_ITEM_1 = 0,
    ePLAY_UI_FLY_TARGET_ITEM_2 = 1,
    ePLAY_UI_FLY_TARGET_ITEM_3 = 2,
    ePLAY_UI_FLY_TARGET_MOVES = 3,
    ePLAY_UI_FLY_TARGET_MISSION_1 = 5,
    ePLAY_UI_FLY_TARGET_MISSION_2 = 6,
    ePLAY_UI_FLY_TARGET_MISSION_3 = 7,
    ePLAY_UI_FLY_TARGET_IN_PLACE = 10000,
};

class PuzzleHud : public GameUiBase {
public:
    virtual void fnTIck(float dt) = 0;
    virtual void setting_Mode(ePLAY_UI_MODE mode) = 0;
    virtual void setNewProgressAction(bool flag) = 0;
    virtual Vec2 getUIPosition(ePLAY_UI_POSITION element) const = 0;

    // Arms in-level item 1 to 3; 0 puts it away.
    virtual void setting_ItemUse(int item) = 0;
    virtual bool getbIsUseItem() const = 0;
    // The button of in-level item 1 to 3.
    virtual Node* itemButton(int item) const = 0;

    virtual void setting_MissionInfo(const MapDataLight& stage) = 0;
    // The icon of mission slot 0 to 2, while it has one.
    virtual Node* missionIcon(int slot) const = 0;
    virtual void Update_MissionCount() = 0;
    // Pulses the icon of every open mission of that `eMISSION_TYPE`.
    virtual void Update_MissionCount2(int missionType) = 0;
    virtual bool getChecked_All_Mission() const = 0;
    // The arrival of a flown icon on a mission slot's icon.
    virtual void Effect_ActionImage2(Node* flown, Node* slotIcon) = 0;

    virtual void Five_Move_Action(bool blinking) = 0;
    virtual void Init_Gage_Info(bool grow) = 0;
    virtual float bubbleGunPercentage() const = 0;
    virtual void Play_BubbleGun_Toss_Effect() = 0;
    // The gauge shows no boat while that is away on the board.
    virtual void setisRenderBoat(bool shown) = 0;

    virtual void fnCoinUpdate() = 0;
    virtual Vec2 fnCoinUpdateActionPosition() const = 0;

    // Flights to the HUD. Each returns the seconds that its caller should allow for it.
    virtual float Make_GetAction(std::string_view image, Vec2 from, Vec2 to) = 0;
    virtual float Make_GetAction(std::string_view image, Vec2 from, ePLAY_UI_FLY_TARGET target, int count) = 0;
    virtual float Make_GetAction(std::string_view image, Color tint, Vec2 from, ePLAY_UI_FLY_TARGET target, int count,
                                 float delay) = 0;
    virtual float Make_Get_Action_Drop(std::string_view image, Vec2 from, ePLAY_UI_FLY_TARGET target, int count) = 0;
    virtual float Make_GetStatue_Action(std::string_view image, Vec2 from, ePLAY_UI_FLY_TARGET target, int count,
                                        float delay) = 0;
    virtual float Make_GetButterfly_Action(Vec2 from, ePLAY_UI_FLY_TARGET target, float delay) = 0;
    virtual float Make_GetAction_Icon(std::string_view icon, Vec2 from, Vec2 to, int gaugeGain) = 0;
    virtual float Action_Present(Sprite& gift, Vec2 from, Vec2 to, int itemKind, int lineDirection) = 0;
};

}  // namespace shoalkin
