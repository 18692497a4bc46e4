#include "engine/scene/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

// One of the three pieces of an axis: its two ends in the node, and as fractions of the picture.
struct Slice {
    std::array<float, 2> place;
    std::array<float, 2> fraction;
};

// Squeezed any further, a middle would be drawn from a mipmap and blur beside its caps, so it is cropped.
constexpr float kMostSqueeze = 2.f;

std::array<Slice, 3> cut(float picture, float lowCap, float highCap, float length) {
    const float squeeze = lowCap + highCap > length ? length / (lowCap + highCap) : 1.f;
    const float low = lowCap * squeeze;
    const float high = length - highCap * squeeze;
    const float middle = picture - lowCap - highCap;
    const float crop = middle > kMostSqueeze * (high - low) ? (middle - (high - low)) / 2.f : 0.f;
    return {Slice{{0.f, low}, {0.f, lowCap / picture}},
            Slice{{low, high}, {(lowCap + crop) / picture, 1.f - (highCap + crop) / picture}},
            Slice{{high, length}, {1.f - highCap / picture, 1.f}}};
}

}  // namespace

void NineSlice::draw(DrawList& list, const Affine& toWorld, Color tint) {
    const Size picture = frame().rect.size;
    if (picture.empty() || contentSize().empty()) return;
    const Rect centre =
        centre_.size.empty() ? Rect{picture.at(1.f / 3, 1.f / 3), picture / 3.f} : centre_.intersection({{}, picture});
    const auto columns = cut(picture.width, centre.minX(), picture.width - centre.maxX(), width());
    for (const Slice& row : cut(picture.height, picture.height - centre.maxY(), centre.minY(), height())) {
        for (const Slice& column : columns) {
            if (column.place[0] >= column.place[1] || row.place[0] >= row.place[1]) continue;
            const auto corner = [&](int x, int y) {
                return Vertex{toWorld.apply({column.place[x], row.place[y]}),
                              uvAt({column.fraction[x], row.fraction[y]}), tint.premultiplied()};
            };
            list.addQuad(frame().texture.get(), blend(), {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
        }
    }
}

}  // namespace engine
