#pragma once

// Points, sizes, rectangles and plane transforms. Y is up, and angles are in degrees.
namespace engine {

inline constexpr float kPi = 3.14159265358979f;
constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180.f);
}
constexpr float toDegrees(float radians) {
    return radians * (180.f / kPi);
}

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    float length() const;
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    // The zero vector stays zero.
    Vec2 normalized() const;
};

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    // The point that lies the given fractions of the way across and up.
    constexpr Vec2 at(float across, float up) const { return {width * across, height * up}; }
    constexpr Vec2 centre() const { return at(0.5f, 0.5f); }
    constexpr bool empty() const { return width <= 0.f || height <= 0.f; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }

    // Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    constexpr bool intersects(const Rect& other) const {
        return other.maxX() >= minX() && other.minX() <= maxX() && other.maxY() >= minY() && other.minY() <= maxY();
    }
    Rect intersection(const Rect& other) const;
    Rect including(Vec2 point) const;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    // Scales, then turns clockwise, then moves.
    static Affine place(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the transformed rectangle.
    Rect bounds(const Rect& rect) const;
    // `inner` is applied first.
    constexpr Affine operator*(const Affine& inner) const {
        const Vec2 origin = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    constexpr bool invertible() const { return a * d - b * c != 0.f; }
    // A transform that collapses the plane has no inverse; its stand-in only undoes the move.
    Affine inverse() const;
};

constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

namespace anchor {
inline constexpr Vec2 kBottomLeft{0.f, 0.f}, kBottom{0.5f, 0.f}, kBottomRight{1.f, 0.f};
inline constexpr Vec2 kLeft{0.f, 0.5f}, kMiddle{0.5f, 0.5f}, kRight{1.f, 0.5f};
inline constexpr Vec2 kTopLeft{0.f, 1.f}, kTop{0.5f, 1.f}, kTopRight{1.f, 1.f};
}  // namespace anchor

}  // namespace engine
