#pragma once

#include <string_view>

namespace shoalkin {

// Acts on the cloud copy that the sign-in at start-up brought; an empty text means that there is none. On a first
// launch the copy replaces the local data. On a later one the local data is uploaded, unless the copy is ahead.
//
// It may destroy `GameUserData` and `GameData`.
void mergeCloudCopy(std::string_view text);

}  // namespace shoalkin
