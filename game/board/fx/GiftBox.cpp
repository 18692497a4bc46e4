/*
 * Builds a gift box from a lid, a front and a back bowl and up to three item pictures, and starts
 * all of its timers in one call. The box arrives at 0.7 s, the lid leaves and the items are handed
 * over at 0.8 s, and the bowls sink from 1.4 s. No step waits for another, so the constants
 * themselves must keep that order. Nothing here removes the item pictures; they stay children of
 * the box for `onOpened` to deal with.
 */
#include "game/board/fx/GiftBox.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "game/board/fx/BlockSprites.h"
#include "game/board/rules/BlockCatalog.h"
#include "game/core/services/GameMath.h"

namespace shoalkin {
namespace {

constexpr int kMostItems = 3;
constexpr float kArrivalSeconds = 0.7f;
constexpr float kOpensAt = 0.8f;
constexpr float kSinksAt = 1.4f;
constexpr Vec2 kRestingPlace{640.f, 360.f};

// Global z orders, which put the items inside the box and all of it above the board.
constexpr float kBackZ = 1.f;
constexpr float kItemZ = 2.f;
constexpr float kFrontZ = 3.f;

// Looked up by item count and then by index: with two items, the first sits at x 15 and is thrown
// by {100, 200}.
struct Seat {
    Vec2 position;
    Vec2 throwOffset;
};
// By the number of items.
constexpr Seat kSeats[kMostItems][kMostItems] = {
    {{{0, 0}, {0, 200}}},
    {{{15, 0}, {100, 200}}, {{-15, 0}, {-100, 200}}},
    {{{15, 0}, {200, 200}}, {{-15, 0}, {-200, 200}}, {{15, -10}, {0, 250}}}};

Vec2 onScreen(Vec2 designPoint) {
    return GameMath::fnDisPlaySizeToPos(view().visibleSize(), designPoint);
}

Sprite& addPart(Node& box, std::string_view name, const std::string& frame, float globalZ) {
    Sprite& part = addSprite(box, frame, {}, 0);
    part.setName(name);
    part.setGlobalZ(globalZ);
    return part;
}

// The lower half, in front of the items or behind them.
Sprite& addBowl(Node& box, std::string_view name, const std::string& frame, float globalZ) {
    Sprite& bowl = addPart(box, name, frame, globalZ);
    bowl.setPositionY(-bowl.height() / 2);
    // The fade is over after 0.2 s, so most of the 1 s of sinking is unseen. The bowl is removed
    // at 2.4 s.
    bowl.run(sequence(delay(kSinksAt), spawn(eased(ease::kSineOut, moveTo(1.f, {0.f, -100.f})), fadeOut(0.2f)),
                      removeSelf()));
    return bowl;
}

void addShadow(Sprite& bowl) {
    // Lets the shadow, a child of the bowl, fade out together with it.
    bowl.setCascadeOpacity(true);
    const Vec2 under{bowl.width() / 2, 0.f};
    Sprite& shadow = addSprite(bowl, "eff_present_sdw_00.png", under - Vec2{200.f, 200.f}, -1);
    shadow.setGlobalZ(kBackZ);
    shadow.setOpacity(50);
    // Takes as long as the box's journey, so the shadow is in place under the bowl just as the box
    // arrives.
    shadow.run(spawn(fadeTo(kArrivalSeconds, 178), moveTo(kArrivalSeconds, under)));
}

void sailIn(Node& box, Vec2 sparkleAt) {
    Particles& sparkle = addParticles(box, "Particles/event_01.plist", sparkleAt, 0);
    sparkle.setGlobalZ(kBackZ);
    sparkle.run(sequence(delay(kArrivalSeconds), removeSelf()));

    // The bubbles are added to the box's parent and not to the box, so the box must still have a
    // parent when it arrives.
    const auto bubbleUp = [](Node& arrived) {
        addParticles(*arrived.parent(), "Particles/Present_bubble.plist", arrived.position(), 20).setGlobalZ(111114.f);
    };
    box.setPosition(onScreen({-100.f, 320.f}));
    box.run(sequence(
        eased(ease::kSineOut, bezierTo(kArrivalSeconds, {onScreen({100.f, 380.f}), {}, onScreen(kRestingPlace)})),
        call(bubbleUp)));
}

std::vector<GiftItem> fill(Node& box, const Gift& gift) {
    const MakeCode codes[kMostItems] = {gift.lineDirection, MakeCode::Bomb, MakeCode::Rainbow};
    // Keeps the index into kSeats in range: 0 items count as 1, and 5 count as 3.
    const int count = std::clamp(gift.items, 1, kMostItems);
    std::vector<GiftItem> items;
    for (int i = 0; i < count; ++i) {
        const Seat& seat = kSeats[count - 1][i];
        Sprite& picture = addSprite(box, specialFrame(specialOf(codes[i])), seat.position, 0);
        picture.setScale(0.5f);
        picture.setGlobalZ(kItemZ);
        // -305 degrees looks the same as 55, so the two settings are a quarter turn apart.
        if (i == 0) picture.setRotation(codes[i] == MakeCode::ColumnLine ? -35.f : -305.f);
        // GiftItem holds a plain pointer, so the picture must still exist when the lid opens.
        items.push_back({&picture, codes[i], seat.throwOffset});
    }
    return items;
}

Action lidFlight(bool slow) {
    const float scale = GameMath::fnScreenViewSizeScale();
    const Bezier arc{Vec2{-100.f, 300.f} * scale, Vec2{-200.f, 100.f} * scale, Vec2{-200.f, -360.f} * scale};
    return spawn(eased(ease::kSineOut, bezierTo(slow ? 2.f : 1.f, arc)), rotateTo(0.55f, -45.f),
                 fadeOut(slow ? 0.5f : 0.2f));
}

}  // namespace

void playGiftBox(Node& layer, const Gift& gift, std::function<void(const GiftItem&)> onOpened) {
    Node& box = layer.add<Node>();
    box.setName(kGiftBoxName);
    const std::string look = stringf("eff_present_%02d", std::clamp(gift.streak, 1, kMostItems));
    addBowl(box, "Front", look + "_f.png", kFrontZ);
    Sprite& back = addBowl(box, "Down", look + "_c.png", kBackZ);
    addShadow(back);
    sailIn(box, back.position());

    // `fill` runs here at once, so the items ride inside the box, and only their handover waits
    // for the lid. `onOpened` must be set, since calling an empty std::function throws.
    const auto release = [items = fill(box, gift), onOpened = std::move(onOpened)] {
        std::ranges::for_each(items, onOpened);
    };
    Sprite& lid = addPart(box, "Up", look + ".png", kFrontZ);
    // The bowls are shifted down by half their height and the lid up by half of its own less 20,
    // which makes them overlap.
    lid.setPositionY(lid.height() / 2 - 20.f);
    lid.run(sequence(after(kOpensAt, release), lidFlight(gift.items == 1), removeSelf()));
}

}  // namespace shoalkin
