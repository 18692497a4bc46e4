#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {

// A scroll view that lines up its items by their content sizes, left to right or top to bottom, centred
// on the other axis. It owns the items' positions, and follows their sizes from frame to frame.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    void setItemMargin(float margin);
    void setContentSize(Size size) override;

    const std::vector<Ref<Node>>& items() const { return items_; }
    void pushItem(const Ref<Node>& item) { insertItem(item, items_.size()); }
    void insertItem(const Ref<Node>& item, std::size_t index);
    void removeAllItems();

    // Brings the item to the start of the view, or as near as the list's end allows.
    void jumpToItem(std::size_t index) { jumpToOffset(offsetOfItem(index)); }
    float offsetOfItem(std::size_t index) const;

    // Places the items now, for a caller that has resized one and reads positions before the next frame.
    void layOut();
    // Has a fling come to rest with an item at the start of the view.
    void setSnapsToItems(bool snaps) { snaps_ = snaps; }

    void update(float seconds) override;

protected:
    static constexpr float kSnapSeconds = 0.35f;
    static constexpr float kFlingLookAheadSeconds = 0.4f;

    void onFling(float velocity) override;
    // The item that needs the least scrolling from `offset`.
    std::size_t itemNearest(float offset) const;

private:
    std::vector<Ref<Node>> items_;
    float itemMargin_ = 0.f;
    bool snaps_ = false;
};

}  // namespace engine
