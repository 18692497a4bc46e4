#pragma once

// What the cards of the creature list and of the theme list share: a padlock and a pale look while
// they are locked, and a red dot while they are new.

#include <initializer_list>

#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace shoalkin {

// A little longer than the fades below, so that a fade of this length that starts with them has the last word.
inline constexpr float kOverridingFadeSeconds = 0.21f;

// The card turns faint and all on it fainter still, except the spared nodes and what they bear.
void dimCard(Node& card, std::initializer_list<const Node*> spared);
void brightenCard(Node& card);

// The padlock in a card's top left corner; null when its picture is missing.
Node* addCardLock(Node& card);
// Hidden at first; null when its picture is missing.
Node* addCardRedDot(Node& parent, Vec2 position);

}  // namespace shoalkin
