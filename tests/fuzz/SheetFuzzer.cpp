/*
 * Feeds arbitrary bytes to the sheet parser and checks that each entry it accepts has both names,
 * a non-negative origin and an area.
 */
#include "engine/assets/SheetFile.h"
#include "tests/fuzz/Fuzzer.h"

void fuzz(std::string_view input) {
    const auto entries = engine::parseSheet(input);
    if (!entries) return;
    for (const engine::SheetEntry& entry : *entries) {
        require(!entry.name.empty() && !entry.texture.empty(), "a frame has a name and a texture");
        require(entry.rect.minX() >= 0 && entry.rect.minY() >= 0 && !entry.rect.size.empty(), "a frame has an area");
    }
}
