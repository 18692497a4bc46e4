/*
 * Eats a cake slice by slice. A hit picks a whole slice and marks its bit in animating_, and when
 * the squash animation ends the bit leaves both masks and the slice gets its eaten picture. Once
 * both masks are zero, all fuses are lit again with other sparks, and a second later the owner is
 * told and the cake is removed. The delayed steps hold the cake weakly, so it must be owned by a
 * shared_ptr for them to run.
 */
#include "game/board/specials/DynamiteBlock.h"

#include <bit>

#include "game/board/specials/BigBlocks.h"

namespace shoalkin {
namespace {

constexpr int kColumns = 4;
constexpr std::string_view kFuseName = "Light";
constexpr float kFuseSeconds = 1.f;

// From the right.
struct CakeColumn {
    ENUM_BLOCK_TYPE colour;
    float x;
    const char* whole;
    const char* eaten;
};
constexpr CakeColumn kCakeColumns[kColumns] = {
    {BLOCK_TYPE_COLOR_3, 43.f, "block_special_cake_07.png", "block_special_cake_08.png"},
    {BLOCK_TYPE_COLOR_2, 15.f, "block_special_cake_05.png", "block_special_cake_06.png"},
    {BLOCK_TYPE_COLOR_4, -12.f, "block_special_cake_03.png", "block_special_cake_04.png"},
    {BLOCK_TYPE_COLOR_1, -39.5f, "block_special_cake_01.png", "block_special_cake_02.png"}};

// Both rows share the four columns: bit 1 << 5 has five trailing zeros, and 5 % 4 picks column 1,
// which is BLOCK_TYPE_COLOR_2. The bit must not be zero.
const CakeColumn& columnOf(int bit) {
    return kCakeColumns[std::countr_zero(static_cast<unsigned>(bit)) % kColumns];
}

void lightFuse(Sprite& slice, std::string_view particles, float scale) {
    // A slice has one fuse at most, so the sparks of the finished cake replace those of the eaten
    // slice.
    slice.removeChildByName(kFuseName);
    Particles& fuse = addParticles(slice, particles, {slice.width() / 2, slice.height() - 5.f}, 0);
    fuse.setName(kFuseName);
    fuse.setScale(scale);
}

}  // namespace

void DynamiteBlock::Init() {
    for (int i = 0; i < kSlices; ++i) {
        const CakeColumn& column = columnOf(1 << i);
        const Vec2 place = sprite->contentSize().centre() + Vec2{column.x, i < kColumns ? -22.5f : 6.f};
        // Slice 0 gets z 8 and slice 7 gets z 1, which draws the front row over the back one.
        Sprite& piece = addSprite(*sprite, column.whole, place, kSlices - i);
        piece.setAnchor(anchor::kBottom);
        // slice() finds the picture again by this name, so the two must agree.
        piece.setName(std::to_string(1 << i));
    }
}

bool DynamiteBlock::Crash(ENUM_BLOCK_TYPE hitter) {
    const int bit = chooseSlice(hitter);
    if (bit == 0) return false;
    // Marked before the animation starts, so a second hit meanwhile chooses another slice.
    animating_ |= bit;
    action(bit);
    return true;
}

// 0 when there is none to be had.
int DynamiteBlock::chooseSlice(ENUM_BLOCK_TYPE hitter) const {
    std::vector<int> edible;
    for (int i = 0; i < kSlices; ++i) {
        const int bit = 1 << i;
        if (isWhole(bit) && (hitter == BLOCK_TYPE_NONE || hitter == columnOf(bit).colour)) edible.push_back(bit);
    }
    if (edible.empty()) return 0;
    // The list runs from the lowest bit, so a coloured hitter eats the front slice of its column
    // before the back one. A hitter of no kind draws from all whole slices.
    return edible[hitter == BLOCK_TYPE_NONE ? randomIndex(edible) : 0];
}

Sprite& DynamiteBlock::slice(int bit) const {
    return *sprite->childByName<Sprite>(std::to_string(bit));
}

Action DynamiteBlock::whileStanding(std::function<void(DynamiteBlock&)> step) {
    return call([self = weak_from_this(), step = std::move(step)] {
        if (const auto cake = self.lock()) step(*cake);
    });
}

void DynamiteBlock::action(int bit) {
    const Action finish = whileStanding([bit](DynamiteBlock& cake) {
        // Both masks must be cleared before change_Texture, which asks whether the whole cake is
        // down. With slices still animating, only the one that finishes last gets that answer.
        cake.set_State(bit);
        cake.set_ActionState(bit);
        cake.owner_.IncreaseBreakDynamiteCount();
        cake.change_Texture(bit);
    });
    slice(bit).run(sequence(scaleBy(0.2f, 0.9f, 1.2f), delay(0.2f), scaleTo(0.1f, 1.f, 0.5f), finish));
}

void DynamiteBlock::change_Texture(int bit) {
    Sprite& eaten = slice(bit);
    eaten.setFrame(SpriteFrame::named(columnOf(bit).eaten));
    // Undoes the squash, which left the slice at half height.
    eaten.setScale(1.f);
    lightFuse(eaten, "Particles/spark.plist", 0.1f);
    if (!isAllDynamiteDown()) return;

    change_Spark();
    eaten.run(sequence(delay(kFuseSeconds), whileStanding([](DynamiteBlock& cake) {
                           // The owner hears of it while the cake is still in place; the locked
                           // pointer in whileStanding keeps the object alive through its own
                           // removal.
                           cake.owner_.onCakeEaten(cake);
                           cake.delete_this();
                       })));
}

void DynamiteBlock::change_Spark() {
    for (int i = 0; i < kSlices; ++i) {
        lightFuse(slice(1 << i), "Particles/spick.plist", 0.2f);
        playSound("sound/Dynamite_Alarm");
    }
}

void DynamiteBlock::delete_this() {
    owner_.context().bigBlocks.remove(*this);
}

}  // namespace shoalkin
