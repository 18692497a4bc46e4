#pragma once

// The way from a text id to the words on screen, and the ids that more than one screen shows. Each
// folder adds the ids of its own texts to `text_id` in a header of its own.

#include <string>

#include "game/ui/TextFormat.h"

namespace shoalkin {

namespace text_id {
inline constexpr int kPlaceholder = 2;
inline constexpr int kOk = 8;
inline constexpr int kCancel = 9;
inline constexpr int kBuy = 20;
inline constexpr int kUnlocksAtStage = 43;
inline constexpr int kYes = 45;
inline constexpr int kNo = 47;
inline constexpr int kItemNotUsable = 93;
inline constexpr int kPlay = 124;
inline constexpr int kStarterPackTitle = 186;
inline constexpr int kGetIt = 293;
}  // namespace text_id

// In the current language; empty when the table has no such text.
std::string textOf(int id);

// The same with its placeholders filled, as by `formatText`.
template <class First, class... Rest>
std::string textOf(int id, const First& first, const Rest&... rest) {
    return formatText(textOf(id), first, rest...);
}

}  // namespace shoalkin
