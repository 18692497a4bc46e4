#include "engine/assets/SpriteFrame.h"

#include "engine/assets/Texture.h"

namespace engine {

Rect SpriteFrame::uv() const {
    const Size whole = texture->size();
    return {{rect.origin.x / whole.width, rect.origin.y / whole.height},
            {rect.size.width / whole.width, rect.size.height / whole.height}};
}

SpriteFrame SpriteFrame::part(const Rect& area) const {
    return {texture, rect.intersection({rect.origin + area.origin, area.size}), name};
}

SpriteFrame SpriteFrame::fromFile(std::string_view) {
    return {};
}  // PENDING

SpriteFrame SpriteFrame::named(std::string_view) {
    return {};
}  // PENDING

}  // namespace engine
