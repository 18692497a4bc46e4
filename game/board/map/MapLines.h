// Walks the text of a map file line by line. A line ends with CR LF and holds fields
// separated by tabs; text after the last LF is not read.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/board/map/MapData.h"

namespace shoalkin {

class MapLines {
public:
    explicit MapLines(std::string_view text);

    bool atEnd() const { return next_ >= lines_.size(); }
    void skip() { ++next_; }

    // Moves on only when the line in hand holds the keyword.
    bool takeKeyword(std::string_view keyword);

    // As takeKeyword, and answers the number that follows the keyword and its tab.
    std::optional<int> takeCount(std::string_view keyword);

    // The fields of the line in hand; a field that is not a number reads as 0.
    std::vector<int> takeNumbers();

    // Nine rows, the top one first.
    MapLayer takeLayer();

private:
    std::string_view current() const { return atEnd() ? std::string_view() : lines_[next_]; }

    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

}  // namespace shoalkin
