/*
 * Checks what the engine draws by reading the finished draw list, with no window or pixels
 * involved. The first three tests give each sprite a letter as its red value, draw the scene, and
 * read the letters back in drawing order, so a string such as "cpba" tells which sprite lies
 * behind which. The last two look at geometry: where a stretched picture's corners land, and which
 * area a traced outline covers.
 */
#include "engine/assets/Texture.h"
#include "engine/render/DrawList.h"
#include "engine/scene/TracedSprite.h"
#include "engine/widgets/Button.h"
#include "tests/support/BareEngine.h"

namespace engine {
namespace {

struct Drawing : BareEngine {
    // A sprite that can be told from the others by its red channel.
    Sprite& mark(Node& parent, char name, int localZ = 0) {
        auto& sprite = parent.add<Sprite>(frame);
        sprite.setLocalZ(localZ);
        sprite.setPosition(100.f, 100.f);
        sprite.setColor(rgb(name, 0, 0));
        return sprite;
    }

    std::string drawnMarks() {
        engine.draw(list);
        std::string marks;
        // A sprite puts six vertices of one colour in the list, two triangles, so each sixth
        // vertex names the next sprite.
        for (std::size_t vertex = 0; vertex < list.vertices().size(); vertex += 6)
            marks += static_cast<char>(list.vertices()[vertex].color.r);
        return marks;
    }

    // The marks share this one texture, which lets sprites that follow each other join a single
    // batch.
    SpriteFrame frame{std::make_shared<Texture>(Size{8, 8}, nullptr), {{}, {8, 8}}, "mark"};
    DrawList list;
};

TEST_F(Drawing, LocalZKeepsTheOrderOfAddingAndNegativeDrawsBehindTheParent) {
    Sprite& parent = mark(*scene, 'p');
    Sprite& a = mark(parent, 'a', 5);
    mark(parent, 'b');
    mark(parent, 'c', -1);
    // Only c is below zero, so it precedes its parent; b at 0 comes before a at 5. With a back at
    // 0, the two fall into the order of adding.
    EXPECT_EQ(drawnMarks(), "cpba");
    a.setLocalZ(0);
    EXPECT_EQ(drawnMarks(), "cpab");
}

TEST_F(Drawing, GlobalZSortsTheWholeSceneWithoutBeingInheritedOrBreakingBatches) {
    Sprite& raised = mark(*scene, 'r');
    raised.setGlobalZ(0.5f);
    mark(raised, 'c');
    auto& button = scene->add<Button>(frame);
    button.normalImage().setColor(rgb('b', 0, 0));
    button.setGlobalZ(0.5f);
    mark(*scene, 'x');
    // c stays at global Z 0 although its parent is raised, so c and x come first. r and the button
    // tie at 0.5 and keep their scene order.
    EXPECT_EQ(drawnMarks(), "cxrb");
    EXPECT_EQ(list.batches().size(), 1u);
}

TEST_F(Drawing, VisibilityCascadesButOpacityOnlyWhenSwitchedOn) {
    Node& parent = scene->add<Node>();
    mark(parent, 'a');
    parent.setOpacity(0);
    EXPECT_EQ(drawnMarks(), "a");
    parent.setCascadeOpacity(true);
    EXPECT_EQ(drawnMarks(), "");
    // Opaque again, so that only the hidden parent can keep the mark away.
    parent.setOpacity(255);
    parent.setVisible(false);
    EXPECT_EQ(drawnMarks(), "");
}

TEST_F(Drawing, ASpritesContentSizeStretchesItsPictureAndItsPlaceReadsBackExactly) {
    Sprite& sprite = mark(*scene, 's');
    sprite.setContentSize({40.f, 20.f});
    sprite.setPosition(100.1f, 333.333f);
    EXPECT_EQ(sprite.position(), (Vec2{100.1f, 333.333f}));
    engine.draw(list);
    ASSERT_EQ(list.vertices().size(), 6u);
    Rect drawn{list.vertices()[0].position, {}};
    for (const Vertex& vertex : list.vertices()) drawn = drawn.including(vertex.position);
    // The position is the picture's middle: 100.1 - 40 / 2 = 80.1 and 333.333 - 20 / 2 = 323.333.
    EXPECT_NEAR(drawn.origin.distanceTo({80.1f, 323.333f}), 0.f, 1e-3f);
    EXPECT_NEAR(drawn.size.width, 40.f, 1e-3f);
    EXPECT_NEAR(drawn.size.height, 20.f, 1e-3f);
}

TEST_F(Drawing, ATracedSpriteCoversItsOpaquePart) {
    constexpr int kWidth = 200, kHeight = 100;
    const auto hill = [] {
        Image image{kWidth, kHeight, std::vector<std::uint8_t>(kWidth * kHeight * 4)};
        for (int x = 0; x < kWidth; ++x) {
            for (int y = 20 + std::abs(x - 100) / 2; y < kHeight; ++y) image.pixels[(y * kWidth + x) * 4 + 3] = 255;
        }
        return image;
    };
    const auto sprite = make<TracedSprite>(
        SpriteFrame{std::make_shared<Texture>(Size{kWidth, kHeight}, hill), {{}, {kWidth, kHeight}}});
    float area = 0.f;
    for (const auto& [a, b, c] : sprite->triangles()) area += (b - a).cross(c - a) / 2.f;
    // The hill is about 80 high in the middle and 30 at its sides, 55 on average over 200 columns.
    // The tolerance is one row of pixels. The areas are signed, so triangles wound the other way
    // would be subtracted.
    EXPECT_NEAR(area, 200.f * 55.f, 200.f);
    EXPECT_LE(sprite->triangles().size(), 6u);
}

}  // namespace
}  // namespace engine
