#pragma once

#include <string>

namespace shoalkin {

// The icon of something the player does not own: a fish that is still locked, or a decoration that is
// on sale. Empty when there is none, and now and then when there are both.
std::string drawWishIcon();

}  // namespace shoalkin
