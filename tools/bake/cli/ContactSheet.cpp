/*
 * Packs captioned pictures into rows and pages and paints each page with cairo. The work runs in
 * three steps: measure sizes a cell, paginate gives it a place, and draw paints it. Cells only
 * point at the caller's tiles, so the tiles must stay put until the last page is painted. A page
 * is as large as its cells need, not a fixed size.
 */
#include "tools/bake/cli/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "tools/bake/raster/Surface.h"

namespace bake {
namespace {

constexpr int kPageWidth = 1560;
constexpr int kPageHeight = 1500;
constexpr int kGap = 6;
constexpr int kMargin = 6;
constexpr int kCaptionHeight = 16;
constexpr double kCaptionSize = 11;
constexpr double kLetterWidth = 6;

struct Cell {
    const Tile* tile;
    double scale;
    PixelRect area;  // the caption hangs below it
};

struct Page {
    std::vector<Cell> cells;
    int width = 0;
    int height = 0;
};

Cell measure(const Tile& tile) {
    // Only shrinks: 1560 less the gaps and margins leaves 1536 pixels, so a picture 3072 wide is
    // shown at 0.5 at most.
    const double scale = std::min(tile.scale, double(kPageWidth - 2 * (kGap + kMargin)) / tile.image.width());
    // Six pixels for each byte of the caption is an estimate that keeps neighbouring captions
    // apart: 40 bytes widen a cell to 240.
    const double width = std::max(tile.image.width() * scale + 2 * kMargin, double(tile.caption.size()) * kLetterWidth);
    return {&tile, scale, {0, 0, int(std::ceil(width)), int(std::ceil(tile.image.height() * scale)) + 2 * kMargin}};
}

std::vector<Page> paginate(const std::vector<Tile>& tiles) {
    std::vector<Page> pages(1);
    int x = kGap;
    int y = kGap;
    for (const Tile& tile : tiles) {
        Cell cell = measure(tile);
        // An x beyond the first gap means that the row already holds a cell, so neither a tile
        // that starts a row nor one too wide leaves an empty row behind.
        if (x > kGap && (tile.startsRow || x + cell.area.width + kGap > kPageWidth)) {
            x = kGap;
            // The page's height already counts the captions and the gap below its deepest cell.
            y = pages.back().height;
        }
        // The first row is exempt, so a cell taller than a page gets placed and the page grows
        // around it.
        if (y > kGap && y + cell.area.height > kPageHeight) {
            pages.emplace_back();
            x = y = kGap;
        }
        cell.area.x = x;
        cell.area.y = y;
        x += cell.area.width + kGap;
        Page& page = pages.back();
        page.cells.push_back(cell);
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + cell.area.height + kCaptionHeight + kGap);
    }
    return pages;
}

void draw(cairo_t* canvas, const Cell& cell) {
    const auto& [x, y, width, height] = cell.area;
    const Tile& tile = *cell.tile;
    cairo_set_source_rgb(canvas, tile.background.r, tile.background.g, tile.background.b);
    cairo_rectangle(canvas, x, y, width, height);
    cairo_fill(canvas);
    cairo_set_source_rgb(canvas, 0.85, 0.88, 0.9);
    cairo_move_to(canvas, x, y + height + kCaptionSize + 1);
    cairo_show_text(canvas, tile.caption.c_str());

    const Surface picture(tile.image);
    cairo_save(canvas);
    // Whole offsets keep a picture shown at scale 1 on the pixel grid, unblurred. The save and
    // restore around this confine the shift and the scale to one cell.
    cairo_translate(canvas, x + std::floor((width - tile.image.width() * cell.scale) / 2), y + kMargin);
    cairo_scale(canvas, cell.scale, cell.scale);
    cairo_set_source_surface(canvas, picture.surface(), 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

}  // namespace

std::vector<Image> layOutContactSheet(const std::vector<Tile>& tiles) {
    std::vector<Image> images;
    // paginate starts with one page even when there is nothing to put on it, and that page would
    // have no size.
    if (tiles.empty()) return images;
    for (const Page& page : paginate(tiles)) {
        const Surface sheet(page.width, page.height);
        cairo_set_source_rgb(sheet.canvas(), 0.12, 0.14, 0.17);
        cairo_paint(sheet.canvas());
        cairo_select_font_face(sheet.canvas(), "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(sheet.canvas(), kCaptionSize);
        for (const Cell& cell : page.cells) draw(sheet.canvas(), cell);
        images.push_back(sheet.toImage());
    }
    return images;
}

}  // namespace bake
