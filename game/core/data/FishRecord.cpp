/*
 * Keeps the player's holdings of one fish kind in a cell for each size and colour, and turns them
 * into save text and back. A fish is either counted in a cell's inventory or entered in its
 * `placed` list. The operations find their cell through `cell`, whose null answer turns an unknown
 * colour or size into no change. In the save text `%`, `@`, `$`, `#` and `&` separate the levels
 * from the outside in, so that a split at one level cannot cut into another.
 */
#include "game/core/data/FishRecord.h"

#include <algorithm>
#include <utility>

#include "game/core/data/Saturate.h"
#include "game/core/data/Tokens.h"

namespace shoalkin {
namespace {

using Cell = tagAQUARIUMFISHCELLSAVEDATA;

// "colour#inventory#theme&theme"
std::string writeCell(const Cell& cell) {
    const std::string themes = joinInts({cell.placed.begin(), cell.placed.end()}, '&');
    return join({std::to_string(cell.color), std::to_string(cell.inventory), themes}, '#');
}

// The text "1#2#1&1&3" sets the inventory of colour 1 to 2 and adds three placed fish, two in
// theme 1 and one in theme 3. The inventory is replaced but the themes are appended, so reading a
// text twice doubles only the placed fish.
void readCell(tagAQUARIUMFISHDATA& fish, eAQUARIUM_FISH_SIZE_KIND size, std::string_view text) {
    const auto fields = splitNonEmpty(text, '#');
    if (fields.size() < 2) return;
    Cell* cell = fish.cell(static_cast<eAQUARIUM_COLOR_KIND>(leadingInt(fields[0])), size);
    if (!cell) return;

    cell->inventory = leadingInt(fields[1]);
    // Two fields make a complete cell: one without placed fish has no themes to list.
    if (fields.size() < 3) return;
    for (const int theme : splitInts(fields[2], '&')) cell->placed.push_back(static_cast<eAQUARIUM_THEME>(theme));
}

}  // namespace

tagAQUARIUMFISHDATA::tagAQUARIUMFISHDATA() {
    // Index 5 gets size 5 / 3 + 1 = 2 and colour 5 % 3 + 1 = 3. `cell` searches by these values,
    // not by index.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i].size = static_cast<FishSize>(i / kColorKindCount + 1);
        cells[i].color = static_cast<Color>(i % kColorKindCount + 1);
    }
}

Cell* tagAQUARIUMFISHDATA::cell(Color color, FishSize size) {
    return const_cast<Cell*>(std::as_const(*this).cell(color, size));
}

const Cell* tagAQUARIUMFISHDATA::cell(Color color, FishSize size) const {
    for (const Cell& candidate : cells) {
        if (candidate.color == color && candidate.size == size) return &candidate;
    }
    return nullptr;
}

bool tagAQUARIUMFISHDATA::isOwned() const {
    return ownedCellCount() > 0;
}

int tagAQUARIUMFISHDATA::ownedCount() const {
    long long count = 0;
    // A negative inventory counts as 0, so that it cannot cancel placed fish. The sum is wider
    // than int because several large inventories could overflow one.
    for (const Cell& held : cells) count += std::max(held.inventory, 0) + std::ssize(held.placed);
    return saturated(count);
}

int tagAQUARIUMFISHDATA::ownedCellCount() const {
    return static_cast<int>(std::ranges::count_if(cells, &Cell::isOwned));
}

void tagAQUARIUMFISHDATA::fnAddFish(Color color, FishSize size, eAQUARIUM_THEME theme, int count) {
    Cell* held = cell(color, size);
    // Each fish is an entry of its own: a count of 3 in theme 2 appends 2, 2, 2. A negative count
    // must not reach the cast, which would make it huge.
    if (held && count > 0) held->placed.insert(held->placed.end(), static_cast<std::size_t>(count), theme);
}

void tagAQUARIUMFISHDATA::fnFishToSellFromAqua(Color color, FishSize size, eAQUARIUM_THEME theme, int count) {
    Cell* held = cell(color, size);
    for (; held && count > 0; --count) {
        const auto entry = std::ranges::find(held->placed, theme);
        // Asking for 5 where 3 swim removes the 3 and ends here.
        if (entry == held->placed.end()) return;
        held->placed.erase(entry);
    }
}

void tagAQUARIUMFISHDATA::fnFishToSellFromInv(Color color, FishSize size, int count) {
    addToInventory(color, size, -count);
}

void tagAQUARIUMFISHDATA::fnFishToGoInven(Color color, FishSize size, eAQUARIUM_THEME theme, int count) {
    fnFishToSellFromAqua(color, size, theme, count);
    addToInventory(color, size, count);
}

// Touches only the inventory; the fish enters a tank through `fnAddFish`.
int tagAQUARIUMFISHDATA::fnFishToGoAquarium(Color color, FishSize size, int count) {
    addToInventory(color, size, -count);
    const Cell* held = cell(color, size);
    return held ? held->inventory : 0;
}

void tagAQUARIUMFISHDATA::addToInventory(Color color, FishSize size, int count) {
    if (Cell* held = cell(color, size)) held->inventory = saturatedSum(held->inventory, count);
}

// "size@cell$cell$cell" for each size, joined by "%".
std::string tagAQUARIUMFISHDATA::fnSaveInfo() const {
    std::vector<std::string> sizeParts;
    for (int size = 1; size <= kFishSizeCount; ++size) {
        std::vector<std::string> colorParts;
        for (const Cell& held : cells) {
            if (held.size == size) colorParts.push_back(writeCell(held));
        }
        sizeParts.push_back(std::to_string(size) + '@' + join(colorParts, '$'));
    }
    return join(sizeParts, '%');
}

void tagAQUARIUMFISHDATA::fnLoadInfo(std::string_view text) {
    for (const std::string_view sizePart : splitNonEmpty(text, '%')) {
        const auto fields = splitNonEmpty(sizePart, '@');
        if (fields.size() < 2) continue;
        const auto size = static_cast<FishSize>(leadingInt(fields[0]));
        for (const std::string_view colorPart : splitNonEmpty(fields[1], '$')) readCell(*this, size, colorPart);
    }
}

}  // namespace shoalkin
