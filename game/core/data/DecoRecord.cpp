/*
 * Keeps what the player holds of one decoration kind: for each colour, a number in the inventory
 * and a list of placed pieces. The operations find the colour's cell first and then change its
 * count or list; the order of that list matters, since selling and moving address pieces by their
 * place in it. Saving nests four separators, '%' between colours, '@' between fields, '$' between
 * pieces and '#' between numbers, and loading takes them apart in the same order.
 */
#include "game/core/data/DecoRecord.h"

#include <algorithm>
#include <utility>

#include "game/core/data/Saturate.h"
#include "game/core/data/Tokens.h"

namespace shoalkin {
namespace {

using Cell = tagAQUARIUMDECOCELLSAVEDATA;

// "colour@inventory@x#y#theme$x#y#theme"
std::string writeCell(const Cell& cell) {
    std::vector<std::string> objects;
    for (const auto& [theme, position] : cell.placed) {
        // Positions are stored as whole numbers, with the theme last although it comes first in
        // the struct.
        objects.push_back(joinInts({saturated(position.x), saturated(position.y), theme}, '#'));
    }
    return join({std::to_string(cell.color), std::to_string(cell.inventory), join(objects, '$')}, '@');
}

void readCell(Cell& cell, std::string_view text) {
    const auto fields = splitNonEmpty(text, '@');
    // The colour written in the text must match the cell it is read into, otherwise the part is
    // skipped and the cell stays unchanged. For the first cell, "1@2@10#20#3" gives an inventory
    // of 2 and one piece at (10, 20) in theme 3.
    if (fields.empty() || leadingInt(fields[0]) != cell.color) return;

    cell.inventory = fields.size() > 1 ? leadingInt(fields[1]) : 0;
    // A colour with nothing placed is saved with an empty third field.
    if (fields.size() < 3) return;
    for (const std::string_view object : splitNonEmpty(fields[2], '$')) {
        const auto [x, y, theme] = firstInts<3>(object, '#');
        cell.placed.push_back({static_cast<eAQUARIUM_THEME>(theme), {static_cast<float>(x), static_cast<float>(y)}});
    }
}

}  // namespace

tagAQUARIUMDECODATA::tagAQUARIUMDECODATA() {
    // Colours start at 1 and indexes at 0. Prices and saved parts are assigned by index, so this
    // order must stay.
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i].color = static_cast<Color>(i + 1);
}

Cell* tagAQUARIUMDECODATA::cell(Color color) {
    // Casting the const away is allowed because this object itself is not const here.
    return const_cast<Cell*>(std::as_const(*this).cell(color));
}

const Cell* tagAQUARIUMDECODATA::cell(Color color) const {
    const auto found = std::ranges::find(cells, color, &Cell::color);
    return found == cells.end() ? nullptr : &*found;
}

bool tagAQUARIUMDECODATA::isOwned() const {
    return ownedCellCount() > 0;
}

int tagAQUARIUMDECODATA::ownedCount() const {
    long long count = 0;
    // A negative inventory counts as none, so that it cannot cancel out placed pieces. The sum is
    // wider than `int` and is limited only at the end.
    for (const Cell& held : cells) count += std::max(held.inventory, 0) + std::ssize(held.placed);
    return saturated(count);
}

int tagAQUARIUMDECODATA::ownedCellCount() const {
    return static_cast<int>(std::ranges::count_if(cells, &Cell::isOwned));
}

void tagAQUARIUMDECODATA::fnAddDeco(Color color, eAQUARIUM_THEME theme, Vec2 position) {
    // The inventory is not reduced here.
    if (Cell* held = cell(color)) held->placed.push_back({theme, position});
}

void tagAQUARIUMDECODATA::fnGoToInve(Color color, eAQUARIUM_THEME theme, Vec2 position) {
    Cell* held = cell(color);
    if (!held) return;
    // Theme and both coordinates must be equal. Of several identical entries the first one moves.
    const auto entry = std::ranges::find(held->placed, tagAQUARIUMDECOOBJECTINFO{theme, position});
    // Leaving before the inventory is raised keeps the total the same when nothing stands there.
    if (entry == held->placed.end()) return;
    held->placed.erase(entry);
    addToInventory(color, 1);
}

void tagAQUARIUMDECODATA::fnDecoToSellFromAqua(Color color, eAQUARIUM_THEME theme, int count, int firstIndex) {
    Cell* held = cell(color);
    if (!held) return;
    int index = 0;
    for (auto entry = held->placed.begin(); entry != held->placed.end() && count > 0;) {
        // `index` advances only on entries of this theme, so pieces in other tanks do not count.
        // With `firstIndex` 1 and `count` 2, a tank of four loses its second and third. The sold
        // pieces do not go to the inventory.
        if (entry->theme == theme && index++ >= firstIndex) {
            // `erase` already returns the entry that follows, so the iterator must not be advanced
            // again.
            entry = held->placed.erase(entry);
            --count;
        } else {
            ++entry;
        }
    }
}

void tagAQUARIUMDECODATA::fnDecoPositionUpdate(Color color, eAQUARIUM_THEME theme, const std::vector<Vec2>& positions) {
    Cell* held = cell(color);
    if (!held) return;
    auto next = positions.begin();
    for (tagAQUARIUMDECOOBJECTINFO& entry : held->placed) {
        // Surplus positions are ignored, and entries left over when the positions run out stay
        // where they are.
        if (entry.theme == theme && next != positions.end()) entry.position = *next++;
    }
}

void tagAQUARIUMDECODATA::addToInventory(Color color, int count) {
    if (Cell* held = cell(color)) held->inventory = saturatedSum(held->inventory, count);
}

std::string tagAQUARIUMDECODATA::fnSaveData() const {
    std::vector<std::string> colorParts;
    for (const Cell& held : cells) colorParts.push_back(writeCell(held));
    return join(colorParts, '%');
}

void tagAQUARIUMDECODATA::fnLoadInfo(std::string_view text) {
    const auto colorParts = splitNonEmpty(text, '%');
    // Parts beyond the last cell are ignored, and cells without a part keep what they hold.
    for (std::size_t i = 0; i < std::min(colorParts.size(), cells.size()); ++i) readCell(cells[i], colorParts[i]);
}

}  // namespace shoalkin
