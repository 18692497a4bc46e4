#pragma once

// One of the three cards of a purchase popup: a size of a fish or a colour of a decoration, with its
// price or the player's stock of it.

#include <optional>
#include <string>

#include "engine/widgets/Button.h"
#include "game/Engine.h"

namespace shoalkin {

struct Variant {
    std::string iconPath;
    float iconScale = 1.f;
    int stock = 0;
    // Absent for what cannot be bought. Shown only while there is no stock.
    std::optional<int> price{};
    bool inEventCoins = false;
};

class VariantCard {
public:
    // A card that is the only choice has no check mark.
    VariantCard(Button& card, const Variant& variant, bool onlyChoice);

    // Null when it is missing.
    Node* picture() const { return picture_; }

    void setSelected(bool selected);

private:
    void addPicture(const Variant& variant);
    void addPriceOrStock(const Variant& variant);
    Node* addCheckMark(std::string_view frameName, std::string_view name);

    Button* card_;
    Node* picture_ = nullptr;
    Node* outline_ = nullptr;
    Node* checkOff_ = nullptr;
    Node* checkOn_ = nullptr;
};

}  // namespace shoalkin
