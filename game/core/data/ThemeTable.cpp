/*
 * Loads the theme CSV by handing the base Table a row parser that builds one record per row. Two
 * of the columns pack a list of floor pictures into one text, which is unpacked here into cells
 * tagged with their kind.
 */
#include "game/core/data/ThemeTable.h"

#include "game/core/data/Tokens.h"

namespace shoalkin {
namespace {

using Area = tagAQUARIUMBGCELLDATA;

// "picture@x@y!picture@x@y"
std::vector<Area> parseAreas(std::string_view text, Area::Type type) {
    std::vector<Area> areas;
    for (const std::string_view entry : splitNonEmpty(text, '!')) {
        const std::vector<int> numbers = splitInts(entry, '@');
        Area& area = areas.emplace_back();
        area.type = type;
        if (!numbers.empty()) area.pictureNumber = numbers[0];
        // Takes both coordinates or neither: "7@120@40" puts picture 7 at (120, 40), while "7@120"
        // keeps the default position. Empty pieces are dropped before counting, so "7@@40" also
        // has too few.
        if (numbers.size() >= 3) area.position = {static_cast<float>(numbers[1]), static_cast<float>(numbers[2])};
    }
    return areas;
}

tagAQUARIUMBGDATA parseTheme(const CsvRow& row) {
    return {.index = row.as<eAQUARIUM_THEME>("index"),
            .limitLevel = row.integer("limitlevel"),
            .title = row.integer("title"),
            .fishLimit = row.integer("limitcountfish"),
            .decoLimit = row.integer("limitcountdeco"),
            .popupImage = row.text("popup_img"),
            .areaCells = {},
            .allDecoCells = parseAreas(row.text("AllDeco"), Area::Type::AllDeco),
            .decoPartCells = parseAreas(row.text("DecoPart"), Area::Type::DecoPart),
            .decoStartPosition = {row.real("DecoInitPosX"), row.real("DecoInitPosY")}};
}

}  // namespace

ThemeTable::ThemeTable() : Table("data/aquarium_theme.csv", parseTheme) {}

}  // namespace shoalkin
