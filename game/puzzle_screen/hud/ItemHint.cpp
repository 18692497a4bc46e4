/*
 * Shows a picture and two texts in a column near the left edge of the screen. The constructor
 * places the parts and hides the node; `explain` fills them in and shows it, and hiding it again
 * is left to the owner.
 */
#include "game/puzzle_screen/hud/ItemHint.h"

#include "engine/core/View.h"
#include "game/core/services/GameMath.h"
#include "game/puzzle_screen/PuzzleTexts.h"
#include "game/ui/Layout.h"
#include "game/ui/Texts.h"

namespace shoalkin {

namespace {

constexpr float kColumnMiddle = 150.f;
constexpr float kColumnWidth = 280.f;
constexpr float kAimTextSize = 25.f;
constexpr float kAboveDimmedBoard = 2.f;

float cancelTextSize() {
    return GameLabelMgr::fnCheckSameLanguage("ja") ? 18.f : 22.f;
}

}  // namespace

ItemHint::ItemHint() {
    howToCancel_ = &addLabel(*this, "", {}, {.size = cancelTextSize(), .outline = Color{0, 93, 147}});
    howToAim_ =
        &addLabel(*this, "", {}, {.size = kAimTextSize, .color = {238, 255, 193}, .outline = Color{71, 140, 75}});
    picture_ = &add<Sprite>();
    stand(*howToCancel_, -50.f);
    stand(*howToAim_, 25.f);
    stand(*picture_, 125.f);
    setVisible(false);
}

void ItemHint::stand(Node& part, float aboveMiddle) {
    // Measured from the middle of the visible area's left edge.
    part.setPosition(GameMath::fnFixPosForUI(view().visibleSize().at(0.f, 0.5f), {kColumnMiddle, aboveMiddle}));
    part.setScale(GameMath::fnScreenViewSizeScale());
    part.setGlobalZ(kAboveDimmedBoard);
}

void ItemHint::explain(int item) {
    fitText(*howToCancel_, textOf(text_id::kHowToCancelItem), cancelTextSize(), kColumnWidth);
    // The aiming texts need consecutive ids in item order: item 3 reads the one two past
    // `kHowToAimItem`.
    fitText(*howToAim_, textOf(text_id::kHowToAimItem + item - 1), kAimTextSize, kColumnWidth);
    picture_->setFrame(SpriteFrame::named(formatText("eff_ico_item_%02d.png", item)));
    setVisible(true);
}

}  // namespace shoalkin
