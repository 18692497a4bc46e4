#pragma once

#include "engine/scene/Node.h"
#include "game/core/data/ThemeRecord.h"

namespace shoalkin {

// The floor of a theme that is on show. It is an invisible sprite in the shape of the floor's picture,
// and the parent of all that lives in the tank, whose positions are therefore in its space. This class
// is only a view of the theme's record, where the sprite and its triangles are kept.
class TankFloor {
public:
    explicit TankFloor(const tagAQUARIUMBGDATA* theme)
        : cell_(theme && !theme->allDecoCells.empty() ? &theme->allDecoCells.front() : nullptr) {}

    // False without a theme, or when its floor could not be built.
    explicit operator bool() const { return node() != nullptr; }
    Node* node() const { return cell_ ? cell_->sprite.get() : nullptr; }
    // The height of its back edge.
    float top() const { return cell_->boundsMax.y; }

private:
    const tagAQUARIUMBGCELLDATA* cell_;
};

// Builds one cell of a theme's floor under `tank`: its sprite, the light that plays on it, and the
// scenery behind and in front. Without the cell's picture it builds nothing.
void fnCreateDecoBGImg(tagAQUARIUMBGCELLDATA& cell, Node& tank, eAQUARIUM_THEME theme);
// Takes the cell's triangles and bounds from its sprite, and outlines them if asked to.
void fnCreateDecoArea(tagAQUARIUMBGCELLDATA& cell, bool debugLines = false);

}  // namespace shoalkin
