#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "game/Engine.h"

namespace shoalkin {

// The space in which all positions are written.
inline constexpr Size kDesignSize{1280.f, 720.f};

// Small computations that the screens share: placing design points on the real screen, distances and
// angles, random numbers, and the inside test for the tank's floors. They need no state and so are
// static; the singleton holds only what the host says of the display.
class GameMath {
public:
    static GameMath& getShareGameMath();

    // The scale, at most 1, at which the whole design fits into the visible area.
    static float fnScreenViewSizeScale();
    // The point that lies as far across and up `screen` as `point` does in `design`.
    static Vec2 fnDisPlaySizeToPos(Size screen, Vec2 point, Size design = kDesignSize);
    // `point`, unscaled, from the visible area's corner.
    static Vec2 fnDisPlaySizeToPosVisible(Vec2 point);
    // A place in the visible area, such as a corner, plus a design offset at the screen's scale.
    static Vec2 fnFixPosForUI(Vec2 base, Vec2 offset);
    static Vec2 fnFixPosForUIScale(Vec2 base, Vec2 offset, float factor);
    // The room to leave for a banner ad. The game leaves none.
    static int fnDPIToPixel() { return 0; }

    static float fnDistanceOfPointInPoint(Vec2 a, Vec2 b);
    // The direction from `a` to `b`, clockwise: 0 to the right, 90 below, 180 to the left.
    static float fnDegreeOfPointInPoint(Vec2 a, Vec2 b);
    // A point on a circle, anticlockwise from the right, at whole offsets from the centre.
    static Vec2 fnGetCoordinates(Vec2 centre, float degrees, float radius);
    static float fnSpeedCalculator(float distance, float seconds) { return distance / seconds; }
    static float fnMoveTimeCalculator(Vec2 from, Vec2 to, float speed);
    // Whether `point` lies on the ray from `a` through `b`.
    static bool fnTwoPointPassingPoint(Vec2 a, Vec2 b, Vec2 point);
    // For polygons at x >= 0. A vertex is outside; with `excludeEdges`, so is the ray of every edge.
    static bool fnPolygonInOutCheck(Vec2 point, const std::vector<Vec2>& polygon, bool excludeEdges = false);

    // Both ends are included; a `high` below `low` gives `low`.
    static int fnRandom(int low, int high);
    // Every number from `low` to `high` once, in random order.
    static std::vector<int> fnRandomNumber(int low, int high);

    float getPhoneDPI() const { return phoneDpi_; }
    void setPhoneDPI(float dpi) { phoneDpi_ = dpi; }
    Size getPhoneSize() const { return phoneSize_; }
    void setPhoneSize(Size size) { phoneSize_ = size; }

private:
    float phoneDpi_ = 0.f;
    Size phoneSize_ = kDesignSize;
};

}  // namespace shoalkin
