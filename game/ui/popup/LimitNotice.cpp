/*
 * Turns a tag into a sentence and shows it on a banner that fades in, waits, fades out and removes
 * itself. The running action under `kLifeTag` tells whether a notice is still alive, and the
 * stored text whether a new one would say the same.
 */
#include "game/ui/popup/LimitNotice.h"

#include "engine/actions/Actions.h"
#include "engine/core/View.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameMath.h"
#include "game/ui/Layout.h"
#include "game/ui/Texts.h"

namespace shoalkin {

namespace {

constexpr int kLifeTag = 555;
constexpr float kGlobalZ = 10000.f;
constexpr Vec2 kFromTopCentre{0.f, -100.f};
constexpr float kSideMargins = 130.f;

// With an unlock level of 12 and `stagesLater` 1, the text names stage 13.
std::string unlocksAt(Feature feature, int stagesLater = 0) {
    return textOf(text_id::kUnlocksAtStage, gameData().unlockLevel(feature) + stagesLater);
}

std::string textFor(eLIMIT_TAG tag) {
    switch (tag) {
        case eLIMIT_TAG_BOOSTER_1: return unlocksAt(Feature::Booster1);
        case eLIMIT_TAG_BOOSTER_2: return unlocksAt(Feature::Booster2);
        case eLIMIT_TAG_BOOSTER_3: return unlocksAt(Feature::Booster3);
        case eLIMIT_TAG_INGAME_ITEM_1: return unlocksAt(Feature::Item1);
        case eLIMIT_TAG_INGAME_ITEM_2: return unlocksAt(Feature::Item2);
        case eLIMIT_TAG_INGAME_ITEM_3: return unlocksAt(Feature::Item3);
        case eLIMIT_TAG_ADS_BOOSTER: return unlocksAt(Feature::Booster3, 1);
        case eLIMIT_TAG_ITEM_NOT_USABLE: return textOf(text_id::kItemNotUsable);
    }
    return {};
}

}  // namespace

void LimitNotice::show(eLIMIT_TAG tag, Node& parent) {
    const std::string text = textFor(tag);
    // Words are compared, not tags, so two features that unlock at the same stage share one
    // running notice.
    if (banner_ && banner_->hasAction(kLifeTag) && text == text_) return;
    removeAndReset(banner_);
    text_ = text;

    const Vec2 position = GameMath::fnFixPosForUI(view().visibleSize().at(0.5f, 1.f), kFromTopCentre);
    Sprite* banner = place(parent, GameImageMgr::fnCreateImg("tutorial/back.png", {.skipPopupFolder = true}), position);
    if (!banner) return;
    banner_ = banner;
    // The label is a child of the banner and fades with it only because opacity cascades.
    banner->setCascadeOpacity(true);
    banner->setOpacity(0);
    banner->setScale(GameMath::fnScreenViewSizeScale());
    banner->setGlobalZ(kGlobalZ);

    Label& label = addLabel(*banner, text, banner->contentSize().centre(),
                            {.size = 40.f, .maxWidth = banner->width() - kSideMargins});
    label.setName("NAME_LB");
    label.setGlobalZ(kGlobalZ + 1.f);

    // The steps add up to 1.45 seconds, after which the banner leaves its parent.
    banner->run(sequence(fadeIn(0.25f), delay(1.f), fadeOut(0.2f), removeSelf()), kLifeTag);
}

}  // namespace shoalkin
