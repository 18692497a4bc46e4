#pragma once

#include <memory>
#include <optional>

#include "engine/input/Touch.h"
#include "game/aquarium/CreatureBase.h"

namespace shoalkin {

struct tagAQUARIUMBGDATA;
struct tagAQUARIUMDECODATA;

// One decoration: a picture or a skeleton that stands on the tank's floor, hangs at a fixed place, or
// is on display in a popup. It is anchored at its foot, or at its top when it hangs, and owned by
// its parent.
class DecoBase : public CreatureBase {
public:
    DecoBase();
    ~DecoBase() override;

    // Builds the decoration on the theme's floor; one that was bought or placed sinks to the middle at
    // `position.y`, and is recorded and saved. On false, such as when its art is missing, nothing was
    // added or recorded.
    bool fnInit(tagAQUARIUMBGDATA* theme, tagAQUARIUMDECODATA* record, Vec2 position, eAQUARIUM_COLOR_KIND color,
                eWHERE_ADD_CREATURE mode);
    // Builds it for display. A picture is then centred on the origin, and the content size stays empty.
    bool fnInit(Node* parent, tagAQUARIUMDECODATA* record, Vec2 position, eAQUARIUM_COLOR_KIND color);
    // The same at the origin; null on failure.
    static DecoBase* addForDisplay(Node& parent, tagAQUARIUMDECODATA* record, eAQUARIUM_COLOR_KIND color);

    tagAQUARIUMDECODATA* getDecoData() const { return record_; }
    // Whether it hangs at a place of its own and cannot be dragged.
    bool isFixed() const;
    bool isArriving() const { return landing_.has_value(); }
    // Where it stands or, while it sinks, where it will.
    Vec2 restingPosition() const { return landing_.value_or(position()); }
    // The body's box at scale 1.
    Rect fnGetDecoRect() const;
    // Where a touch picks it, in the parent's space.
    Rect hitBox() const;
    bool fnCheckBoundary(Vec2 offset) const;

    void fnTick(float dt);
    // Scales and orders it as if it stood at height `y` of a floor that reaches up to `floorTop`.
    void fitToDepth(float y, float floorTop);
    void fnTouchObjectAction();
    void fnSetBeforeTouchPos(const Touch& touch);
    // Follows the finger as far as the floor goes.
    void fnMove(const Touch& touch, const tagAQUARIUMBGDATA* theme);

    // Flies to the HUD's creature-list button and is gone. A display decoration's mode leaves the record alone.
    void fnGotoInven(eWHERE_ADD_CREATURE mode);
    // `index` is its place among the tank's decorations of the same kind and colour.
    void Sell_DecoFromAqua(int index);
    void fnNameChange();

private:
    struct Parts;

    void sinkTo(Vec2 target);
    void hangAtFixedPlace();
    void recordArrival(Vec2 target);
    void fnAddActionComplete();
    void createOptions();
    void fnCretureNameRePosition();
    // False while a popup holds the countdown up.
    bool countDownToGuide();
    void tintByDepth();
    void CBCreatureInfoBtn();
    void CBGotoInvenBtn();
    void CBSellBtn();

    tagAQUARIUMDECODATA* record_ = nullptr;
    std::optional<Vec2> landing_;
    // 0 while no guide is due.
    int framesToGuide_ = 0;
    std::unique_ptr<Parts> parts_;
};

}  // namespace shoalkin
