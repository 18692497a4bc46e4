#pragma once

// The scenery of the roulette popup: the wheel with its prizes, its stand, the spotlight and the
// decoration beside it, and the moves that they make together. The nodes belong to the popup; one
// whose picture is missing stays null and is left out of every move.

#include "engine/scene/Sprite.h"
#include "game/Engine.h"

namespace shoalkin {

struct tagROULETTE_DATA;

class RouletteStage {
public:
    // A design point on this screen. Heights count from the hub, so that the parts stay together in a tall window.
    static Vec2 pointOnScreen(Vec2 designPoint);

    void build(Node& popup);

    Node* plate() const { return plate_; }
    // The unseen node in the middle of the screen that bears the prize once the wheel has gone.
    Node* blackPlate() const { return blackPlate_; }

    void dropIn();
    void Action_Make_Big();
    bool isArrowAtRest() const { return arrow_ && arrow_->actionCount() == 0; }
    void flickArrow();
    void showPrize(const tagROULETTE_DATA& prize);

private:
    void Init_MainDeco(Node& popup);
    void Init_Light(Node& popup);
    void Init_Roulette(Node& popup);
    void Init_SideDeco(Node& popup);
    void addSector(int sector);
    void addPrizeBanner(const tagROULETTE_DATA& prize);

    Node* stand_ = nullptr;
    Node* light_ = nullptr;
    Node* rim_ = nullptr;
    Node* rays_ = nullptr;
    Node* plate_ = nullptr;
    Node* hub_ = nullptr;
    Node* blackPlate_ = nullptr;
    Node* arrow_ = nullptr;
    Node* sideDeco_ = nullptr;
};

}  // namespace shoalkin
