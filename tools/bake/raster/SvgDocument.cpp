/*
 * Parses SVG text once with librsvg, then renders it to a cairo canvas or measures one element,
 * both against the same viewport. Each failed librsvg call ends in refuse(), which turns the
 * GError into a ValueError.
 */
#include "tools/bake/raster/SvgDocument.h"

#include "tools/bake/base/Problems.h"

namespace bake {
namespace {

[[noreturn]] void refuse(GError* error) {
    // Owns the error, so it is freed when the throw below unwinds the stack.
    const std::unique_ptr<GError, void (*)(GError*)> reason(error, g_error_free);
    throw ValueError(reason ? reason->message : "the SVG is not valid");
}

}  // namespace

SvgDocument::SvgDocument(const std::string& svg, double width, double height) : viewport_{0, 0, width, height} {
    GError* error = nullptr;
    handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle_) refuse(error);
}

void SvgDocument::draw(cairo_t* canvas) const {
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle_.get(), canvas, &viewport_, &error)) refuse(error);
}

std::optional<RsvgRectangle> SvgDocument::inkOf(const std::string& id) const {
    GError* error = nullptr;
    RsvgRectangle ink{};
    if (!rsvg_handle_get_geometry_for_layer(handle_.get(), ("#" + id).c_str(), &viewport_, &ink, nullptr, &error))
        refuse(error);
    // A box that is flat in either direction also counts as nothing.
    if (ink.width <= 0 || ink.height <= 0) return std::nullopt;
    return ink;
}

}  // namespace bake
