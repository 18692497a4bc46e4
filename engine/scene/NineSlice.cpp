#include "engine/scene/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

// The four lines that cut one axis, in the node and as fractions of the picture.
struct Cuts {
    std::array<float, 4> place;
    std::array<float, 4> fraction;
};

Cuts cut(float picture, float lowCap, float highCap, float length) {
    const float squeeze = lowCap + highCap > length ? length / (lowCap + highCap) : 1.f;
    return {{0.f, lowCap * squeeze, length - highCap * squeeze, length},
            {0.f, lowCap / picture, 1.f - highCap / picture, 1.f}};
}

}  // namespace

void NineSlice::draw(DrawList& list, const Affine& toWorld, Color tint) {
    const Size picture = frame().rect.size;
    if (picture.empty() || contentSize().empty()) return;
    const Rect centre =
        centre_.size.empty() ? Rect{picture.at(1.f / 3, 1.f / 3), picture / 3.f} : centre_.intersection({{}, picture});
    const Cuts xs = cut(picture.width, centre.minX(), picture.width - centre.maxX(), width());
    const Cuts ys = cut(picture.height, picture.height - centre.maxY(), centre.minY(), height());
    const auto corner = [&](int column, int row) {
        return Vertex{toWorld.apply({xs.place[column], ys.place[row]}), uvAt({xs.fraction[column], ys.fraction[row]}),
                      tint.premultiplied()};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (xs.place[column] >= xs.place[column + 1] || ys.place[row] >= ys.place[row + 1]) continue;
            list.addQuad(
                frame().texture.get(), blend(),
                {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1)});
        }
    }
}

}  // namespace engine
