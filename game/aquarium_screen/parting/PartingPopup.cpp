#include "game/aquarium_screen/parting/PartingPopup.h"

#include "game/aquarium/CreatureAssets.h"
#include "game/aquarium_screen/ShopLook.h"
#include "game/core/data/DecoRecord.h"
#include "game/core/data/FishRecord.h"
#include "game/ui/Layout.h"
#include "game/ui/PopupArgs.h"
#include "game/ui/Texts.h"

namespace shoalkin {
namespace {

constexpr float kPictureShare = 0.9f;

}  // namespace

void PartingPopup::buildFrame(int title, int leftCaption, int rightCaption, Vec2 picturePlace) {
    fnCreatePopupBase(textOf(title), {.size = {642.f, 478.f}});
    fnTwoBtnCreate(textOf(leftCaption), textOf(rightCaption));
    if (!PopupInBG) return;
    pictureBox_ = addFrame(*PopupInBG, "ui_item_02.png", PopupInBG->contentSize().at(picturePlace.x, picturePlace.y));
    if (!pictureBox_) return;
    pictureBox_->setScale(1.1f);
    pictureBox_->setOpacity(0);
}

bool PartingPopup::adoptCreature() {
    const auto& creature = args<TankCreatureArgs>();
    fish_ = dynamic_cast<FishBase*>(creature.fish.get());
    deco_ = dynamic_cast<DecoBase*>(creature.deco.get());
    const bool hasRecord = fish_ ? fish_->getFishData() != nullptr : deco_ && deco_->getDecoData();
    if (!hasRecord || !PopupInBG) return false;
    if (!pictureBox_) return true;

    pictureBox_->removeAllChildren();
    if (Sprite* picture = addImage(*pictureBox_, iconPath(), pictureBox_->contentSize().centre()))
        picture->setScale(kPictureShare * scaleToFit(*picture, pictureBox_->contentSize() * kPictureShare));
    return true;
}

std::string PartingPopup::creatureName() const {
    return textOf(fish_ ? fish_->getFishData()->nameIndex : deco_->getDecoData()->nameIndex);
}

std::string PartingPopup::iconPath() const {
    if (fish_) return fishIconPath(*fish_->getFishData(), fish_->getColorKind(), fish_->getSizeKind());
    return decoIconPath(*deco_->getDecoData(), deco_->getColorKind());
}

}  // namespace shoalkin
