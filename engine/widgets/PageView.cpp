#include "engine/widgets/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/widgets/Pill.h"

namespace engine {
namespace {

constexpr float kTurnSeconds = 0.35f;
constexpr float kFlingLookAheadSeconds = 0.4f;

}  // namespace

PageView::PageView() : ListView(Axis::Horizontal) {
    setScrollBar({.shown = false});
}

std::size_t PageView::currentPage() const {
    return pageNearest(offset());
}

void PageView::scrollToPage(std::size_t page) {
    scrollToOffset(offsetOfItem(page), kTurnSeconds);
}

void PageView::onFling(float velocity) {
    // However hard the fling, it turns one page at most.
    const float reach = viewLength() / 2.f;
    scrollToPage(pageNearest(offset() + std::clamp(velocity * kFlingLookAheadSeconds, -reach, reach)));
}

void PageView::drawWithChildren(DrawList& list, const Affine& toWorld, Color tint) {
    ListView::drawWithChildren(list, toWorld, tint);
    if (!indicator_) return;
    list.setGlobalZ(globalZ());
    const std::size_t current = currentPage();
    for (std::size_t page = 0; page < items().size(); ++page) {
        const float fromMiddle = static_cast<float>(page) - static_cast<float>(items().size() - 1) / 2.f;
        const Vec2 centre = indicator_->position + Vec2{fromMiddle * indicator_->pitch, 0.f};
        const Color color = page == current ? indicator_->current : indicator_->others;
        drawPill(list, toWorld, centre, centre, indicator_->radius, color * tint);
    }
}

std::size_t PageView::pageNearest(float offset) const {
    std::size_t nearest = 0;
    for (std::size_t page = 1; page < items().size(); ++page) {
        if (std::abs(offsetOfItem(page) - offset) < std::abs(offsetOfItem(nearest) - offset)) nearest = page;
    }
    return nearest;
}

}  // namespace engine
