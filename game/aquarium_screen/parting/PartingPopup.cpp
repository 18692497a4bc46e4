/*
 * Lays out a two-button popup and draws one fish or decoration into a box inside it. buildFrame
 * makes that box, so it has to run before showCreature, which draws nothing without it.
 * adoptCreature reads the creature from the opener's arguments, and its true result is what lets
 * showCreature dereference the record unchecked.
 */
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
    if (PopupInBG) Init_CreatureBG(picturePlace);
}

// The box itself is never seen; it only gives the picture its room.
void PartingPopup::Init_CreatureBG(Vec2 place) {
    pictureBox_ = addFrame(*PopupInBG, "ui_item_02.png", PopupInBG->contentSize().at(place.x, place.y));
    if (!pictureBox_) return;
    pictureBox_->setScale(1.1f);
    pictureBox_->setOpacity(0);
}

// A fish takes precedence: the decoration's record is looked at only when the fish cast gave null.
// A missing inner panel also gives false.
bool PartingPopup::adoptCreature() {
    const auto& creature = args<TankCreatureArgs>();
    fish_ = dynamic_cast<FishBase*>(creature.fish.get());
    deco_ = dynamic_cast<DecoBase*>(creature.deco.get());
    const bool hasRecord = fish_ ? fish_->getFishData() != nullptr : deco_ && deco_->getDecoData();
    return hasRecord && PopupInBG;
}

void PartingPopup::showCreature(const FishBase& fish) {
    showPicture(fishIconPath(*fish.getFishData(), fish.getColorKind(), fish.getSizeKind()));
}

void PartingPopup::showCreature(const DecoBase& deco) {
    showPicture(decoIconPath(*deco.getDecoData(), deco.getColorKind()));
}

void PartingPopup::showPicture(const std::string& path) {
    if (!pictureBox_) return;
    // Clears the earlier picture, so that a second call replaces it and does not stack another on
    // top.
    pictureBox_->removeAllChildren();
    if (Sprite* picture = addImage(*pictureBox_, path, pictureBox_->contentSize().centre()))
        picture->setScale(kPictureShare * scaleToFit(*picture, pictureBox_->contentSize() * kPictureShare));
}

}  // namespace shoalkin
