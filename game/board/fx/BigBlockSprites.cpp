/*
 * Builds a big block as one base sprite with its loose parts as children, all derived from the
 * type and the hit points left. A new block and a damaged one both go through dress();
 * showBigBlockDamage() first throws the old children away, saving only the birds, and then dresses
 * the picture again. The parts are found by their names, which is why knockedOffPart() has to
 * search before that rebuild.
 */
#include "game/board/fx/BigBlockSprites.h"

#include "engine/core/Log.h"

namespace shoalkin {
namespace {

constexpr std::string_view kCookieName = "Tag_Cookie";
constexpr std::string_view kOvenCoverName = "Name_OvenCover";
constexpr std::string_view kWeedName = "Name_Weed";

// Lower blocks are drawn in front.
constexpr int kFrontRowZ = 30;

struct CookiePlace {
    Vec2 position;  // across from the middle of the oven
    float rotation;
    int z;
};
// The order decides which cookie goes: with n hit points the first n places are filled, so at 9
// the last place, {0, 82}, is the empty one. The upper row has z 1 to 5 and the lower row 11 to
// 15, which puts the lower cookies in front.
constexpr CookiePlace kCookiePlaces[] = {
    {{-40, 111}, 6, 1},   {{-40, 76}, 5, 11}, {{40, 111}, 7, 2},  {{40, 76}, -5, 12}, {{-20, 113}, 5, 3},
    {{-20, 78}, -10, 13}, {{20, 113}, -2, 4}, {{20, 78}, 10, 14}, {{0, 117}, -10, 5}, {{0, 82}, 0, 15}};
constexpr int kMostCookies = std::size(kCookiePlaces);

struct Perch {
    std::string_view name;
    Vec2 position;  // across from the middle of the oven
    float jumpHeight;
    Vec2 squash;
    int z;
};
constexpr Perch kPerches[] = {{"NAMEBIRD1", {23, 110}, 30, {1.1f, 0.9f}, 2},
                              {"NAMEBIRD2", {-20, 115}, 40, {1.2f, 0.8f}, 1},
                              {"NAMEBIRD3", {15, 136}, 50, {1.2f, 0.8f}, 0}};
constexpr int kBirdCount = std::size(kPerches);

// The doughnut oven loses its weed and then its lid, and gains a bird at every hit from then on.
constexpr int kOvenWithoutWeed = kBirdCount + 1;
// With three birds the weed is there above 4 hit points and the lid above 3. So 5 shows both, 4
// the lid alone, and 3, 2 and 1 bring birds 1, 2 and 3.
constexpr int kOvenWithoutLid = kBirdCount;

std::string pictureOf(const BigBlockInfo& block) {
    switch (block.type) {
        // The picture number rises as the hit points fall: 5 points give 01, 4 give 02.
        case BLOCK_TYPE_STRONGBOX: return stringf("block_special_strongbox_%02d.png", 6 - block.hitPoints);
        case BLOCK_TYPE_PINKBOX: return stringf("block_special_pinkbox_%02d.png", 6 - block.hitPoints);
        case BLOCK_TYPE_COOKIE_OVEN: return "block_special_cookieoven_01.png";
        case BLOCK_TYPE_DOUGHNUT_OVEN: return "block_special_doughnutoven_01.png";
        case BLOCK_TYPE_CAKE: return "block_special_cake.png";
        default: return stringf("block_special_whitechoco_%02d.png", 4 - block.hitPoints);
    }
}

// Only x counts from the middle; y is kept as given. On an oven 200 wide, {-40, 111} becomes {60,
// 111}.
Vec2 fromMiddleOf(const Node& oven, Vec2 place) {
    return {oven.width() / 2 + place.x, place.y};
}

Sprite& addAtOvenMouth(Sprite& oven, std::string_view frame, int z) {
    return addSprite(oven, frame, oven.contentSize().centre() + Vec2{0.f, 40.f}, z);
}

void dressCookieOven(Sprite& oven, int hitPoints) {
    Make_Cookie_For_Cabinet(oven, hitPoints);
    // The net is there only while the points exceed the ten cookies. The hit that leaves 10 takes
    // the net and no cookie.
    if (hitPoints > kMostCookies) addSpriteAtCentre(oven, "block_special_cookieoven_02.png", 20).setName("Tag_Net");
}

void dressDoughnutOven(Sprite& oven, int hitPoints) {
    if (hitPoints > kOvenWithoutLid) {
        addAtOvenMouth(oven, "block_special_doughnutoven_03.png", 9).setName(kOvenCoverName);
    } else {
        // One call adds one bird, the newest; the earlier ones must already be back on the oven.
        Make_Bird_For_BirdHouse(kBirdCount + 1 - hitPoints, oven);
        addAtOvenMouth(oven, "block_special_doughnutoven_06.png", 0)
            .run(forever(sequence(fadeOut(0.8f), fadeIn(0.8f))));
        Sprite& other = addAtOvenMouth(oven, "block_special_doughnutoven_05.png", 0);
        // Starts invisible and fades in while the first glow fades out, so the two keep
        // alternating every 0.8 s.
        other.setOpacity(0);
        other.run(forever(sequence(fadeIn(0.8f), fadeOut(0.8f))));
    }
    addSpriteAtCentre(oven, "block_special_doughnutoven_02.png", 10);
    if (hitPoints > kOvenWithoutWeed)
        addSpriteAtCentre(oven, "block_special_doughnutoven_04.png", 11).setName(kWeedName);
}

void dress(Sprite& picture, const BigBlockInfo& block) {
    if (block.type == BLOCK_TYPE_COOKIE_OVEN) dressCookieOven(picture, block.hitPoints);
    if (block.type == BLOCK_TYPE_DOUGHNUT_OVEN) dressDoughnutOven(picture, block.hitPoints);
}

// Takes the bird off its oven for a moment. One that is still hopping goes on when it is put back.
void CallFuncInsertBird(Node& bird, std::vector<Ref<Node>>& birds) {
    // The vector takes its reference before the detach, so the bird stays alive while it has no
    // parent.
    birds.push_back(bird);
    bird.detach();
}

// The cookies all share one name, so the search does not stop at the first match but keeps the
// last.
const Node* lastChildNamed(const Node& parent, std::string_view name) {
    const Node* last = nullptr;
    for (const Ref<Node>& child : parent.children()) {
        if (child->name() == name) last = child.get();
    }
    return last;
}

std::string_view nameOfKnockedOffPart(const BigBlockInfo& block) {
    // At exactly 10 points only the net has gone, so there is no cookie to name; the first one
    // falls at 9.
    if (block.type == BLOCK_TYPE_COOKIE_OVEN && block.hitPoints < kMostCookies) return kCookieName;
    if (block.type != BLOCK_TYPE_DOUGHNUT_OVEN) return {};
    return block.hitPoints == kOvenWithoutWeed ? kWeedName : block.hitPoints == kOvenWithoutLid ? kOvenCoverName : "";
}

}  // namespace

Sprite& addBigBlockPicture(Node& parent, const BigBlockInfo& block) {
    const int z = block.type == BLOCK_TYPE_DOUGHNUT_OVEN ? block_z::kTallBlock : block_z::kBlock;
    Sprite& picture = addSprite(parent, pictureOf(block), block.centre, z);
    if (block.type == BLOCK_TYPE_WHITE_CHOCO_1) picture.setScale(0.5f);
    dress(picture, block);
    return picture;
}

std::optional<Vec2> knockedOffPart(const BigBlockInfo& block) {
    const std::string_view name = nameOfKnockedOffPart(block);
    const Node* part = name.empty() ? nullptr : lastChildNamed(*block.sprite, name);
    return part ? std::optional(part->worldPosition()) : std::nullopt;
}

void showBigBlockDamage(const BigBlockInfo& block) {
    if (block.type == BLOCK_TYPE_CAKE) return;
    Sprite& picture = *block.sprite;
    std::vector<Ref<Node>> birds;
    // The birds must be off the picture before removeAllChildren(), or they would be lost with the
    // rest and dress() would bring back only the newest.
    for (const Perch& perch : kPerches) {
        if (Node* bird = picture.childByName(perch.name)) CallFuncInsertBird(*bird, birds);
    }
    picture.removeAllChildren();
    picture.setFrame(SpriteFrame::named(pictureOf(block)));
    picture.setLocalZ(kFrontRowZ - block.cells.front().y);
    for (const Ref<Node>& bird : birds) picture.addChild(bird, bird->localZ());
    dress(picture, block);
}

void shakeBigBlock(const BigBlockInfo& block) {
    Sprite& picture = *block.sprite;
    // A block hit again in mid-shake is first put back on its centre. The last steps go to fixed
    // values, so no offset or tilt is left over.
    picture.stopAllActions();
    picture.setPosition(block.centre);
    picture.run(sequence(spawn(moveTo(0.1f, block.centre + Vec2{0.f, 10.f}), rotateTo(0.1f, 5.f)), rotateTo(0.1f, -5.f),
                         spawn(moveTo(0.1f, block.centre - Vec2{0.f, 5.f}), rotateTo(0.1f, 0.f)),
                         moveTo(0.1f, block.centre)));
}

void Make_Cookie_For_Cabinet(Sprite& oven, int cookies) {
    for (int i = 0; i < cookies && i < kMostCookies; ++i) {
        const CookiePlace& place = kCookiePlaces[i];
        Sprite& cookie =
            addSprite(oven, "block_special_cookieoven_03.png", fromMiddleOf(oven, place.position), place.z);
        cookie.setName(kCookieName);
        cookie.setRotation(place.rotation);
    }
}

void Make_Bird_For_BirdHouse(int number, Sprite& oven) {
    // An oven with 0 hit points asks for bird 4, which has no perch, and gets none.
    if (number < 1 || number > kBirdCount) return;
    const Perch& perch = kPerches[number - 1];
    const Vec2 seat = fromMiddleOf(oven, perch.position);
    Sprite& bird = addSprite(oven, "block_special_doughnutoven_07.png", fromMiddleOf(oven, {0.f, 50.f}), perch.z);
    bird.setName(perch.name);
    // The two turns alone would leave the bird tilted by 10 degrees, so the third branch levels it
    // in the last 0.05 s of the jump.
    const Action hop =
        spawn(jumpTo(0.45f, seat, perch.jumpHeight), sequence(rotateBy(0.15f, -10.f), rotateBy(0.3f, 20.f)),
              sequence(delay(0.4f), rotateTo(0.05f, 0.f)));
    // Landing squashes the bird and dips it by 1.5; the last step goes to the seat and to scale 1
    // outright, so neither remains.
    bird.run(sequence(hop, spawn(scaleBy(0.1f, perch.squash.x, perch.squash.y), moveBy(0.05f, {0.f, -1.5f})),
                      spawn(eased(ease::kSineIn, moveTo(0.1f, seat)), scaleTo(0.1f, 1.f))));
}

}  // namespace shoalkin
