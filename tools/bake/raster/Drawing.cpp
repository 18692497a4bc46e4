/*
 * Renders an SVG document to PNG bytes through the cache, so that pixels are drawn only when their
 * key is not stored yet. Rendering fits the filter regions, draws on a surface that may be larger
 * than asked for, and scales that down at the end.
 */
#include "tools/bake/raster/Drawing.h"

#include "tools/bake/Fingerprints.h"
#include "tools/bake/base/Strings.h"
#include "tools/bake/raster/FilterFitter.h"
#include "tools/bake/raster/Surface.h"
#include "tools/bake/raster/SvgDocument.h"

namespace bake {
namespace {

// Filters work on whole pixels, which makes the thin rims of a small picture ragged unless it is drawn larger first.
int oversampling(const std::string& svg, int width, int height) {
    if (svg.find("<filter") == std::string::npos) return 1;
    const int area = width * height;
    // With a filter, 80 x 60 is 4800 pixels and is drawn three times as large, 150 x 200 is 30000
    // and drawn twice as large, and 200 x 200 is drawn as it is.
    return area <= 100 * 100 ? 3 : area <= 180 * 180 ? 2 : 1;
}

Image shrunk(const Surface& large, int factor, int width, int height) {
    const Surface small(width, height);
    cairo_scale(small.canvas(), 1.0 / factor, 1.0 / factor);
    cairo_set_source_surface(small.canvas(), large.surface(), 0, 0);
    // Samples beyond the border repeat the edge pixels; otherwise they would be clear and fade the
    // rim. The setting belongs to the pattern, so it must follow the call that sets the source.
    cairo_pattern_set_extend(cairo_get_source(small.canvas()), CAIRO_EXTEND_PAD);
    cairo_paint(small.canvas());
    return small.toImage();
}

}  // namespace

// The key is computed from svg_, which is declared earlier and so already set, because the
// parameter has been moved from by then.
Drawing::Drawing(std::string svg, int width, int height, Place place)
    : svg_(std::make_shared<const std::string>(std::move(svg))),
      width_(width),
      height_(height),
      place_(std::move(place)),
      key_(digest(digest(*svg_) + fingerprint::kRaster + LIBRSVG_VERSION)) {}

std::string Drawing::png(const Cache& cache) const {
    return cache.fetch(key_, [this] { return render().toPng(); });
}

Preparation Drawing::preparation(const Cache& cache) const {
    // The step owns a copy of the drawing but only refers to the cache, which must outlive it.
    return {key_, [drawing = *this, &cache] {
                if (!cache.holds(drawing.key())) drawing.png(cache);
            }};
}

Image Drawing::render() const {
    const int factor = oversampling(*svg_, width_, height_);
    const Surface surface(width_ * factor, height_ * factor);
    cairo_scale(surface.canvas(), factor, factor);
    try {
        SvgDocument(fitFilterRegions(*svg_), width_, height_).draw(surface.canvas());
    } catch (const ValueError& error) {
        throw SourceError(place_, std::string("cannot be drawn: ") + error.what());
    }
    return factor == 1 ? surface.toImage() : shrunk(surface, factor, width_, height_);
}

}  // namespace bake
