/*
 * Checks that a sprite whose texture knows its coverage draws only the tiles around its visible
 * pixels, and that this area turns over with the sprite.
 */
#include "engine/assets/Coverage.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Sprite.h"
#include "tests/support/BareEngine.h"

namespace engine {
namespace {

using Coverage = BareEngine;

TEST_F(Coverage, ALargeSpriteDrawsOnlyAroundWhatCanBeSeen) {
    constexpr int kSide = 512;
    Image image{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4)};
    // On the left edge of a tile, so filtering carries it into the tile before.
    image.pixels[(16 * kSide + 64) * 4 + 3] = 1;
    const auto texture = std::make_shared<Texture>(Size{kSide, kSide}, nullptr);
    texture->setCoverage(findCoverage(image));
    auto& sprite = scene->add<Sprite>(SpriteFrame{texture, {{}, texture->size()}});
    sprite.setAnchor(anchor::kBottomLeft);

    const auto drawnArea = [&] {
        DrawList list;
        engine.draw(list);
        // Starts from a real vertex, since an empty rectangle at the origin would stretch the area
        // to there.
        Rect area{list.vertices().front().position, {}};
        for (const Vertex& vertex : list.vertices()) area = area.including(vertex.position);
        return area;
    };
    // The pixel at column 64, row 16 from the top touches the 32 wide tiles from 32 to 96. Rows 0
    // to 32 become y 480 to 512. Flipped, x starts at 512 - 96 = 416.
    EXPECT_EQ(drawnArea(), (Rect{{32, 480}, {64, 32}}));
    sprite.setFlippedX(true);
    sprite.setFlippedY(true);
    EXPECT_EQ(drawnArea(), (Rect{{416, 0}, {64, 32}}));
}

}  // namespace
}  // namespace engine
