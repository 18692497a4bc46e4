/*
 * Shows what a stage has unlocked on a small framed panel that slides out from beside the result
 * frame. iconsUnlockedBy gathers the fish and then the decorations, and the constructor takes that
 * list, builds the frame, places the icons and starts the slide. fadeAway ends it by fading and
 * removing the whole node.
 */
#include "game/puzzle_screen/popups/NewOpenItemACtionBG.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "game/aquarium/CreatureAssets.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameMath.h"
#include "game/puzzle_screen/popups/RuledCaption.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {

namespace {

constexpr Size kFrameSize{178.f, 417.f};
constexpr Size kPanelSize{168.f, 334.f};
constexpr float kIconRoom = 85.f;
constexpr float kLargestIconScale = 1.5f;
constexpr eAQUARIUM_COLOR_KIND kShownColour = eAQUARIUM_COLOR_KIND_AD;

void addIcon(std::vector<Ref<Sprite>>& icons, const std::string& path) {
    const Ref<Sprite> icon = GameImageMgr::fnCreateImg(path);
    // An image that cannot be made is skipped, so the list may be shorter than the unlocks, or
    // empty.
    if (!icon) return;
    // The smallest ratio wins, so the icon fits both ways without growing too much. One of 170 by
    // 50 gets 0.5; one of 40 by 40 could take 2.125 but stops at 1.5.
    icon->setScale(std::min({kIconRoom / icon->width(), kIconRoom / icon->height(), kLargestIconScale}));
    icons.push_back(icon);
}

}  // namespace

std::vector<Ref<Sprite>> NewOpenItemACtionBG::iconsUnlockedBy(int stage) {
    std::vector<Ref<Sprite>> icons;
    for (const tagAQUARIUMFISHDATA* fish : gameData().fnFindAquariumFishDataAtLevel(eGAME_NAME_PUZZLE, stage)) {
        uiMgr().setGetFishGuideView(true);
        addIcon(icons, fishIconPath(*fish, kShownColour,
                                    fish->only ? eAQUARIUM_FISH_SIZE_KIND_M : eAQUARIUM_FISH_SIZE_KIND_L));
    }
    for (const tagAQUARIUMDECODATA* deco : gameData().fnFindAquariumDecoDataAtLevel(eGAME_NAME_PUZZLE, stage)) {
        addIcon(icons, decoIconPath(*deco, kShownColour));
    }
    return icons;
}

NewOpenItemACtionBG::NewOpenItemACtionBG(const Node& resultFrame, const std::vector<Ref<Sprite>>& icons) {
    fnCreateBG();
    if (!panel_) return;
    arrange(icons);

    // Half of both widths carries the frame from the centre until its edge meets the result
    // frame's: 409 units for a result frame 640 wide at view scale 1.
    const Vec2 slide{GameMath::fnScreenViewSizeScale() * (resultFrame.width() + frame_->width()) / 2, 0.f};
    frame_->setVisible(false);
    // The frame stays hidden through the first 0.3 seconds, and must be shown before the fade for
    // it to be seen.
    frame_->run(sequence(delay(0.3f), show(), fadeIn(0.1f), eased(ease::kSineInOut, moveBy(0.2f, slide))));
}

void NewOpenItemACtionBG::fnCreateBG() {
    frame_ = addPanel(*this, "popup_bg_04.png", kFrameSize, screenPoint(kDesignSize.centre()), {255, 184, 59});
    if (!frame_) return;
    frame_->setScale(GameMath::fnScreenViewSizeScale());
    panel_ = addPanel(*frame_, "popup_bg_03.png", kPanelSize, kFrameSize.centre() - Vec2{5.f, 31.5f});
    Label& title = addLabel(*frame_, "NEW", kFrameSize.at(0.5f, 1.f) - Vec2{0.f, 36.5f}, {.size = 33.f});
    title.run(forever(sequence(fadeTo(0.5f, 50), fadeIn(0.5f))));
}

void NewOpenItemACtionBG::arrange(const std::vector<Ref<Sprite>>& icons) {
    // A single icon sits in the centre. Two stand at heights 250.5 and 83.5 of the 334, with the
    // rule between them. Icons past the second are not placed.
    if (icons.size() == 2) addRule(*panel_, kPanelSize.centre(), {99.f, 2.f}, {168, 207, 210}, 100);
    if (!icons.empty()) place(*panel_, icons[0], kPanelSize.at(0.5f, icons.size() == 1 ? 0.5f : 0.75f));
    if (icons.size() >= 2) place(*panel_, icons[1], kPanelSize.at(0.5f, 0.25f));
}

void NewOpenItemACtionBG::fadeAway() {
    // The fade runs on this node alone, so each part must pass opacity on or the frame and icons
    // would stay solid until removal.
    forEachInTree([](Node& part) { part.setCascadeOpacity(true); });
    run(sequence(fadeOut(0.1f), removeSelf()));
}

}  // namespace shoalkin
