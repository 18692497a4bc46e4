/*
 * Makes the visible node of a decoration and fits the decoration's content size to it, except for
 * a picture on display. The record's spine value picks one of two builders, and any other value
 * fails. The setting then decides how a picture is placed and which animation a skeleton plays.
 */
#include "game/aquarium/deco/DecoBody.h"

#include "engine/skeleton/Skeleton.h"
#include "game/aquarium/CreatureAssets.h"
#include "game/aquarium/deco/DecoTraits.h"
#include "game/core/data/GameData.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

// The values of the table's "Spine" column.
constexpr int kPictureBody = 1;
constexpr int kSkeletonBody = 2;

}  // namespace

bool DecoBody::build(Node& deco, const tagAQUARIUMDECODATA& record, eAQUARIUM_COLOR_KIND color, Setting setting) {
    // Both are cleared first, so building again never leaves an old body beside the new one.
    removeAndReset(picture_);
    removeAndReset(skeleton_);
    if (record.spine == kPictureBody) return buildPicture(deco, decoPicturePath(record, color), setting);
    return record.spine == kSkeletonBody && buildSkeleton(deco, record, color, setting);
}

bool DecoBody::buildPicture(Node& deco, const std::string& path, Setting setting) {
    picture_ = addImage(deco, path, {}, 1);
    if (!picture_) return false;
    if (setting == Setting::Tank) {
        deco.setContentSize(picture_->contentSize());
        // The picture stands with the middle of its lower edge on the middle of the decoration's.
        picture_->setAnchor(anchor::kBottom);
        picture_->setPositionX(deco.width() / 2);
    }
    return true;
}

bool DecoBody::buildSkeleton(Node& deco, const tagAQUARIUMDECODATA& record, eAQUARIUM_COLOR_KIND color,
                             Setting setting) {
    if (record.animations.empty()) return false;
    const std::string animation = GameData::fnGetAquariumFishAnimationName(record.animations.front());
    if (animation.empty()) return false;
    const SkeletonFiles files = decoSkeletonFiles(record, color);
    skeleton_ = GameImageMgr::fnCreateSpine(files.description, files.atlas);
    if (!skeleton_) return false;

    const Rect box = GameImageMgr::fnSpineSize(skeleton_.get());
    deco.setContentSize(box.size);
    // Shifts the skeleton so that its box starts at the decoration's corner. A box that begins at
    // x = -50 puts the skeleton at x = 50.
    place(deco, skeleton_, -box.origin);

    const DecoTraits traits = traitsOf(record.kind);
    if (setting == Setting::Display) {
        skeleton_->setAnimation(0, traits.dangles ? animation : kDecoTapAnimation, true);
    } else {
        // A fixed position of zero means that the decoration stands on the floor, and it then
        // loops.
        skeleton_->setAnimation(0, animation, record.fixedPosition == Vec2{} || traits.loopsWhenFixed);
    }
    return true;
}

Node* DecoBody::node() const {
    return picture_ ? picture_.get() : skeleton_.get();
}

}  // namespace shoalkin
