#pragma once

#include <optional>

#include "engine/widgets/ListView.h"

namespace engine {

// A sideways list that always comes to rest on one of its items, its pages.
class PageView : public ListView {
public:
    // A row of dots, one for each page, centred on `position`.
    struct Indicator {
        Vec2 position;
        Color current = kWhite;
        Color others = kWhite.withAlpha(90);
        float radius = 6.f;
        float pitch = 24.f;
    };

    PageView();

    // The page nearest to the view.
    std::size_t currentPage() const;
    void scrollToPage(std::size_t page);
    void setIndicator(const Indicator& indicator) { indicator_ = indicator; }

protected:
    void onFling(float velocity) override;
    void drawWithChildren(DrawList& list, const Affine& toWorld, Color tint) override;

private:
    std::optional<Indicator> indicator_;
};

}  // namespace engine
