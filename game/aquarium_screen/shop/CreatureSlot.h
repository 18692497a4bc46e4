#pragma once

// One kind of creature in the creature list: a card with its picture above its price or the player's
// stock. While the kind is locked the card is pale, bears a padlock and says how many stages remain.
// The subclasses fill it in for a fish or a decoration, and decide what a tap does.

#include <string_view>

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "game/Engine.h"
#include "game/ui/widgets/PointerArrow.h"

namespace shoalkin {

class CreatureSlot : public Node {
public:
    static constexpr Size kColumnSize{198.f, 468.f};
    static constexpr int kPerColumn = 2;

    // `row` 0 is the upper one.
    void insertInto(Node& column, int row);

    // Shows the card open or locked, and the guide's arrow if it is due.
    virtual void fnUpdate() = 0;
    void fnDestroyArrow() { removeAndReset(arrow_); }

protected:
    CreatureSlot(std::string_view iconPath, std::string_view iconName);

    // For every touch of the card or of its picture.
    virtual void CBBtn(Button& sender, TouchPhase phase) = 0;

    Button& icon() const { return icon_; }
    Node* redDot() const { return redDot_; }

    void addPrice(int price, bool inEventCoins);
    // Stands where the price would.
    void addNote(std::string_view text, float size, Color color);
    void addStock(int count, Color color);
    void addUnlockPanel();
    void addLock();

    void showOpen();
    void showLocked(int stagesToGo);
    void showStagesToGo(int stages);
    void hideUnlockPanel();
    void pointAtIcon(const ArrowStyle& style);

private:
    Button& card_;
    Node* redDot_;
    Button& icon_;
    Node* priceOrStock_ = nullptr;
    Node* unlockPanel_ = nullptr;
    Label* unlockLabel_ = nullptr;
    Node* lock_ = nullptr;
    Weak<Node> arrow_;
};

}  // namespace shoalkin
