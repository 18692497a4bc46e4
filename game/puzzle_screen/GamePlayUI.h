#pragma once

// The HUD of a level: the front over the stage panel, the item bar, the gauges and the flights in
// hud/. It decides no rule. It mirrors the board and the player's stock every frame, turns presses
// into requests, and lays itself out for the mode that the board and the popups set.
// `level::hud()` finds it. All points are world points.

#include <array>
#include <vector>

#include "engine/widgets/Button.h"
#include "game/puzzle_screen/hud/HudFlights.h"
#include "game/puzzle_screen/missions/MissionCatalog.h"
#include "game/ui/ports/PuzzleHud.h"

namespace engine {
class ProgressTimer;
}

namespace shoalkin {

class BubbleGauge;
class GiftPanel;
class HudRouletteGauge;
class ItemBar;
class ItemHint;
class MissionSlots;
class OptionButton;
class StagePanel;
struct HudMode;

class GamePlayUI final : public PuzzleHud {
public:
    void fnInit() override;
    void fnTIck(float dt) override;
    void setting_Mode(ePLAY_UI_MODE mode) override;
    ePLAY_UI_MODE mode() const { return mode_; }
    Vec2 getUIPosition(ePLAY_UI_POSITION element) const override;
    // The listener of all its buttons.
    void touchEvent(Widget& sender, TouchPhase phase);

    // In-level items, numbered from 1.
    void setting_ItemUse(int item) override;
    void putItemAway();
    bool getbIsUseItem() const override { return usingItem_; }
    Button* itemButton(int item) const override;
    Sprite* itemLock(int item) const;
    // Flashes an item's button; this one counts from 0.
    void Action_Blend(int itemIndex);

    // Missions and moves.
    void setting_MissionInfo(const MapDataLight& stage) override;
    void Update_MissionCount() override;
    void Update_MissionCount2(int missionType) override;
    bool getChecked_All_Mission() const override;
    Node* missionIcon(int slot) const override;
    std::vector<TagMissionInfo> Get_MissionsInfo() const;
    void Five_Move_Action(bool blinking) override;

    // The bubble-gun gauge.
    void Init_Gage_Info(bool grow) override;
    float bubbleGunPercentage() const override;
    float Make_GetAction_Icon(std::string_view icon, Vec2 from, Vec2 to, int gaugeGain) override;
    // Adds to the count at once; without a node, only the boat is refreshed.
    void Effect_Action_For_Gage(Node* gaugeNode, int gain);
    void Play_BubbleGun_Toss_Effect() override;
    bool getisRenderBoat() const;
    void setisRenderBoat(bool shown) override;

    // Flights, and their arrivals.
    float Make_GetAction(std::string_view image, Vec2 from, Vec2 to) override;
    float Make_GetAction(std::string_view image, Vec2 from, ePLAY_UI_FLY_TARGET target, int count) override;
    float Make_GetAction(std::string_view image, Color tint, Vec2 from, ePLAY_UI_FLY_TARGET target, int count,
                         float delay) override;
    float Make_Get_Action_Drop(std::string_view image, Vec2 from, ePLAY_UI_FLY_TARGET target, int count) override;
    float Tuto_GetAction(std::string_view image, Vec2 from, ePLAY_UI_FLY_TARGET target, int count);
    float CheckTime_GetAction(Vec2 from, ePLAY_UI_FLY_TARGET target, int count);
    float Make_GetStatue_Action(std::string_view image, Vec2 from, ePLAY_UI_FLY_TARGET target, int count,
                                float delay) override;
    float Make_GetButterfly_Action(Vec2 from, ePLAY_UI_FLY_TARGET target, float delay) override;
    float Action_Present(Sprite& gift, Vec2 from, Vec2 to, int itemKind, int lineDirection) override;
    void Effect_ActionImage2(Node* flown, Node* slotIcon) override;
    static void Effect_ActionImage(Node& flown);

    // The win-streak sign beside the result, and the roulette gauge.
    void Init_PresentUI();
    void fnAction_ShowPresent();
    void fnAction_HidePresent();
    void fnAction_Present();
    void Action_Hide_RouletteGauge();
    void Action_Down_RouletteGauge(float seconds);

    // A level shows no coin counter.
    void fnCoinUpdate() override {}
    Vec2 fnCoinUpdateActionPosition() const override;

    // The parts that the guides point at and the shop's goods fly to.
    Sprite* getBottomBackImage() const;
    Button* getBtn_InGame_Option() const;
    Button* getBtn_InGame_Item1() const { return itemButton(1); }
    Button* getBtn_InGame_Item2() const { return itemButton(2); }
    Button* getBtn_InGame_Item3() const { return itemButton(3); }
    Button* getGage_BubbleGunBack() const;
    ProgressTimer* getGage_BubbleGun() const;
    Sprite* getGageGunIcon() const;
    float getOPtionBtnScale() const;
    const HudFlights::Figure& getHiddenObj_1_SkeletonData() const { return flights_.statueFigure(1); }
    const HudFlights::Figure& getHiddenObj_2_SkeletonData() const { return flights_.statueFigure(2); }
    const HudFlights::Figure& getHiddenObj_3_SkeletonData() const { return flights_.statueFigure(3); }
    const HudFlights::Figure& getBBok_SkeletonData() const { return flights_.butterflyFigure(); }

    // Kept for others; the HUD acts on neither.
    bool getNewProgressAction() const { return newProgress_; }
    void setNewProgressAction(bool flag) override { newProgress_ = flag; }
    float getPlayTimer() const { return playTimer_; }
    void setPlayTimer(float seconds) { playTimer_ = seconds; }

private:
    // An item or the moves can be aimed at where they stand now, or where they stand at full size.
    enum class Aim { AsShown, AtFullSize };

    void Init_Curtain();
    void introduceToGuides();
    void onDelaySchedule();
    void drawCurtains();
    void showParts(const HudMode& layout);
    void moveParts(const HudMode& layout);

    void pressOption();
    void pressItem(int item);

    MissionSlots& missions() const;
    bool showsMissions() const;
    Vec2 missionIconPosition(int slot) const;
    FlightTarget missionTarget(ePLAY_UI_FLY_TARGET target);
    FlightTarget flightTarget(ePLAY_UI_FLY_TARGET target, Aim aim);

    HudFlights flights_{*this};
    StagePanel* stagePanel_ = nullptr;
    ItemBar* itemBar_ = nullptr;
    BubbleGauge* gauge_ = nullptr;
    OptionButton* optionButton_ = nullptr;
    HudRouletteGauge* rouletteGauge_ = nullptr;
    ItemHint* itemHint_ = nullptr;
    std::array<Sprite*, 2> curtains_{};
    Ref<GiftPanel> giftPanel_;

    ePLAY_UI_MODE mode_ = ePLAY_UI_MODE_EXIT;
    bool usingItem_ = false;
    bool newProgress_ = false;
    float playTimer_ = 0.f;
};

}  // namespace shoalkin
