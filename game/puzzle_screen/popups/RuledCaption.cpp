/*
 * Centres a caption on a panel and sets a thin rule at either side of it.
 */
#include "game/puzzle_screen/popups/RuledCaption.h"

#include "game/ui/Layout.h"

namespace shoalkin {

void addRule(Node& panel, Vec2 position, Size size, Color color, int localZ) {
    Sprite* rule = addFrame(panel, "bg_color.png", position, localZ);
    if (!rule) return;
    rule->setContentSize(size);
    rule->setColor(color);
}

void addRuledCaption(Node& panel, std::string_view text, float up, const RuledCaptionLook& look) {
    const Vec2 middle = panel.contentSize().at(0.5f, up);
    // At full width the caption, two distances and half a rule per side fill the panel but for 40,
    // so each outer rule end stays 20 inside its edge.
    const float room = panel.width() - 2 * look.ruleDistance - look.ruleWidth - 40.f;
    const Label& caption = addLabel(panel, text, middle, {.size = look.size, .color = look.color, .maxWidth = room});
    const Vec2 aside{caption.width() / 2 + look.ruleDistance, 0.f};
    for (const Vec2 position : {middle - aside, middle + aside}) {
        addRule(panel, position, {look.ruleWidth, 3.f}, look.ruleColor);
    }
}

}  // namespace shoalkin
