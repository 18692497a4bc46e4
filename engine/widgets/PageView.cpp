/*
 * Makes each fling end on a page and draws the row of dots. The current page is not stored but
 * worked out from the offset, so the dots follow a drag as it happens.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/widgets/Pill.h"

namespace engine {

PageView::PageView() : ListView(Axis::Horizontal) {
    setScrollBar({.shown = false});
}

std::size_t PageView::currentPage() const {
    return itemNearest(offset());
}

void PageView::scrollToPage(std::size_t page) {
    scrollToOffset(offsetOfItem(page), kSnapSeconds);
}

void PageView::onFling(float velocity) {
    // However hard the fling, it turns one page at most.
    const float reach = viewLength() / 2.f;
    // With a view of 600 and pages as wide, a velocity of 2000 would look 800 ahead; the clamp
    // makes it 300.
    scrollToPage(itemNearest(offset() + std::clamp(velocity * kFlingLookAheadSeconds, -reach, reach)));
}

void PageView::drawWithChildren(DrawList& list, const Affine& toWorld, Color tint) {
    // The dots come after this call has popped the view's clip, so they may lie outside the view.
    ListView::drawWithChildren(list, toWorld, tint);
    if (!indicator_) return;
    list.setGlobalZ(globalZ());
    const std::size_t current = currentPage();
    for (std::size_t page = 0; page < items().size(); ++page) {
        // Steps from the row's middle: three pages give -1, 0 and 1, two give -0.5 and 0.5.
        const float fromMiddle = static_cast<float>(page) - static_cast<float>(items().size() - 1) / 2.f;
        const Vec2 centre = indicator_->position + Vec2{fromMiddle * indicator_->pitch, 0.f};
        const Color color = page == current ? indicator_->current : indicator_->others;
        drawPill(list, toWorld, centre, centre, indicator_->radius, color * tint);
    }
}

}  // namespace engine
