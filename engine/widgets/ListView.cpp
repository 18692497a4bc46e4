/*
 * Places items one after another along the scroll axis, and turns an item's index into an offset
 * and an offset into the nearest index. layOut sets both the positions and the content length. It
 * runs after each change made here and again at the start of each update, so the scrolling that
 * follows works with current sizes.
 */
#include "engine/widgets/ListView.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ListView::setItemMargin(float margin) {
    itemMargin_ = margin;
    layOut();
}

void ListView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    layOut();
}

void ListView::insertItem(const Ref<Node>& item, std::size_t index) {
    if (!item) return;
    content().addChild(item);
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), item);
    layOut();
}

void ListView::removeAllItems() {
    // items_ is emptied before the first item is detached, so nothing that runs during the removal
    // finds a half-cleared list.
    for (const Ref<Node>& item : std::exchange(items_, {})) item->removeFromParent();
    layOut();
    jumpToOffset(0.f);
}

float ListView::offsetOfItem(std::size_t index) const {
    float offset = 0.f;
    for (std::size_t before = 0; before < std::min(index, items_.size()); ++before) {
        offset += lengthOf(items_[before]->contentSize()) + itemMargin_;
    }
    return offset;
}

void ListView::layOut() {
    // An item that was taken from the content by other means is dropped here, so its gap closes.
    std::erase_if(items_, [this](const Ref<Node>& item) { return item->parent() != &content(); });
    // offsetOfItem counts a margin after the last item too, and one is taken off. Three items of
    // 50 with a margin of 10 give 180 - 10 = 170.
    setContentLength(items_.empty() ? 0.f : offsetOfItem(items_.size()) - itemMargin_);
    float start = 0.f;
    for (const Ref<Node>& item : items_) {
        const Size size = item->contentSize();
        // The item's bottom-left corner. Y is up, so a vertical list counts down from the
        // content's top: height 300, start 60 and item height 50 give y = 190.
        const Vec2 corner = axis() == Axis::Horizontal
                                ? Vec2{start, (height() - size.height) / 2.f}
                                : Vec2{(width() - size.width) / 2.f, content().height() - start - size.height};
        item->setPosition(corner + size.at(item->anchor().x, item->anchor().y));
        start += lengthOf(size) + itemMargin_;
    }
}

void ListView::update(float seconds) {
    layOut();
    ScrollView::update(seconds);
}

void ListView::onFling(float velocity) {
    if (!snaps_) return ScrollView::onFling(velocity);
    // Aims where the fling would be after the look-ahead at steady speed: from offset 100 at
    // velocity 500, near 300.
    const std::size_t item = itemNearest(offset() + velocity * kFlingLookAheadSeconds);
    scrollToOffset(std::min(offsetOfItem(item), maxOffset()), kSnapSeconds);
}

std::size_t ListView::itemNearest(float offset) const {
    // Items near the end cannot reach the start of the view, so they count as lying at
    // maxOffset(). Several may tie there, and the strict comparison below keeps the first. An
    // empty list gives 0.
    const auto distanceTo = [&](std::size_t item) {
        return std::abs(std::min(offsetOfItem(item), maxOffset()) - offset);
    };
    std::size_t nearest = 0;
    for (std::size_t item = 1; item < items_.size(); ++item) {
        if (distanceTo(item) < distanceTo(nearest)) nearest = item;
    }
    return nearest;
}

}  // namespace engine
