#include "tools/bake/raster/Drawing.h"

#include <librsvg/rsvg.h>

#include "tools/bake/Fingerprints.h"
#include "tools/bake/base/Strings.h"
#include "tools/bake/raster/Surface.h"

namespace bake {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

template <class Object, auto Release>
using Owned = std::unique_ptr<Object, Releaser<Release>>;

}  // namespace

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
    return {key_, [drawing = *this, &cache] {
                if (!cache.holds(drawing.key())) drawing.png(cache);
            }};
}

Image Drawing::render() const {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg_->data()), svg_->size(), &error));
    const Surface surface(width_, height_);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
    if (!document || !rsvg_handle_render_document(document.get(), surface.canvas(), &viewport, &error)) {
        const Owned<GError, g_error_free> reason(error);
        throw SourceError(place_, std::string("cannot be drawn: ") + (reason ? reason->message : "bad SVG"));
    }
    return surface.toImage();
}

}  // namespace bake
