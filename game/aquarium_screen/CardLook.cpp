/*
 * Fades a card and what lies on it down or back up, and adds its padlock and red dot. The dimming
 * walks down the tree of nodes and leaves out the spared ones, while the brightening takes in the
 * whole tree.
 */
#include "game/aquarium_screen/CardLook.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr int kDimCardOpacity = 80;
constexpr int kDimContentOpacity = 50;

void dimContent(const Node& parent, std::initializer_list<const Node*> spared) {
    for (const Ref<Node>& child : parent.children()) {
        // Skipping a spared node also skips the walk into its children.
        if (std::ranges::find(spared, child.get()) != spared.end()) continue;
        child->run(fadeTo(kFadeSeconds, kDimContentOpacity));
        dimContent(*child, spared);
    }
}

}  // namespace

void dimCard(Node& card, std::initializer_list<const Node*> spared) {
    card.run(fadeTo(kFadeSeconds, kDimCardOpacity));
    dimContent(card, spared);
}

void brightenCard(Node& card) {
    card.forEachInTree([](Node& part) { part.run(fadeIn(kFadeSeconds)); });
}

Node* addCardLock(Node& card) {
    Sprite* lock = addFrame(card, "common_hold.png", {}, 1);
    if (!lock) return nullptr;
    // Keeps the lock 10 away from the left and top edges, measured from its middle: a lock 40 wide
    // stands at x 30.
    lock->setPosition(lock->width() / 2 + 10.f, card.height() - lock->height() / 2 - 10.f);
    lock->setName("Tag_LockImg");
    return lock;
}

Node* addCardRedDot(Node& parent, Vec2 position) {
    Sprite* dot = addFrame(parent, "red_dot.png", position);
    if (!dot) return nullptr;
    dot->setScale(0.8f);
    dot->setVisible(false);
    return dot;
}

}  // namespace shoalkin
