// Lets a popup step aside for another: it shrinks out of sight, and comes back when that one closes.
#pragma once

#include <functional>

namespace shoalkin {

class GamePopupBase;

// `popup` is the top one. It stays if `openOther` opens nothing, as when the other is still closing
// from last time, since nothing would ever bring it back.
void giveWay(GamePopupBase& popup, const std::function<void()>& openOther);

}  // namespace shoalkin
