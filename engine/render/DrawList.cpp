/*
 * Gathers a frame's triangles in one vertex array and describes them as runs. Between `begin` and
 * `finish`, adding makes items tagged with a global z, or extends the shape of a stencil that is
 * being defined. `finish` sorts the items if need be and merges them into batches, of which there
 * are none until then. Batches refer to vertices and clips by index, so whatever moves vertices
 * must correct the runs.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

// Lengthens `batch` by `next` when the two can be one draw call.
bool absorb(DrawList::Batch& batch, const DrawList::Batch& next) {
    const bool sameState = batch.texture == next.texture && batch.blend == next.blend && batch.clip == next.clip;
    if (!sameState || batch.first + batch.count != next.first) return false;
    batch.count += next.count;
    return true;
}

// Asks whether all four corners lie beyond the same edge, so a quad that covers the whole area is
// kept, and so is one that passes just outside a corner at a slant.
bool outside(const Quad& quad, const Rect& area) {
    const auto all = [&](auto beyond) {
        return beyond(quad[0].position) && beyond(quad[1].position) && beyond(quad[2].position) &&
               beyond(quad[3].position);
    };
    return all([&](Vec2 p) { return p.x < area.minX(); }) || all([&](Vec2 p) { return p.x > area.maxX(); }) ||
           all([&](Vec2 p) { return p.y < area.minY(); }) || all([&](Vec2 p) { return p.y > area.maxY(); });
}

}  // namespace

// Y points up but v counts down from the top, so the bottom corners take `uv.maxY()`.
Quad makeQuad(const Affine& transform, const Rect& area, const Rect& uv, Color premultiplied) {
    return {{{transform.apply({area.minX(), area.minY()}), {uv.minX(), uv.maxY()}, premultiplied},
             {transform.apply({area.maxX(), area.minY()}), {uv.maxX(), uv.maxY()}, premultiplied},
             {transform.apply({area.maxX(), area.maxY()}), {uv.maxX(), uv.minY()}, premultiplied},
             {transform.apply({area.minX(), area.maxY()}), {uv.minX(), uv.minY()}, premultiplied}}};
}

// The clip stack is not emptied here, so the pushes of the last frame must all have been popped.
void DrawList::begin(const Rect& visibleRect, float pixelsPerUnit) {
    visibleRect_ = visibleRect;
    pixelsPerUnit_ = pixelsPerUnit;
    globalZ_ = 0.f;
    vertices_.clear();
    items_.clear();
    batches_.clear();
    clips_.clear();
    stencils_.clear();
}

void DrawList::addQuad(Texture* texture, Blend blend, const Quad& quad) {
    if (outside(quad, currentClip().scissor)) return;
    const Vertex triangles[] = {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
    addTriangles(texture, blend, triangles);
}

void DrawList::addTriangles(Texture* texture, Blend blend, std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    const Batch batch{texture, blend, clipIndex(), static_cast<std::uint32_t>(vertices_.size()),
                      static_cast<std::uint32_t>(vertices.size())};
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    if (shapingStencil_) return stencils_.back().shape.push_back(batch);
    // Items of different global z stay apart here, since sorting moves an item as a whole.
    if (items_.empty() || items_.back().globalZ != globalZ_ || !absorb(items_.back().batch, batch)) {
        items_.push_back({batch, globalZ_});
    }
}

void DrawList::pushScissor(const Rect& area) {
    const Clip outer = currentClip();
    pushClip({outer.scissor.intersection(area), outer.stencil});
}

void DrawList::beginStencil(float alphaThreshold, bool inverted) {
    stencils_.push_back({{}, alphaThreshold, inverted});
    shapingStencil_ = true;
}

// The shape was recorded under the clip outside it; only what follows gets the new one.
void DrawList::pushStencil() {
    shapingStencil_ = false;
    pushClip({currentClip().scissor, static_cast<int>(stencils_.size()) - 1});
}

void DrawList::finish() {
    if (!std::ranges::is_sorted(items_, {}, &Item::globalZ)) sortByGlobalZ();
    for (const Item& item : items_) {
        // Neighbours of different global z can merge now that their order is settled.
        if (batches_.empty() || !absorb(batches_.back(), item.batch)) batches_.push_back(item.batch);
    }
}

DrawList::Clip DrawList::currentClip() const {
    return clipStack_.empty() ? Clip{visibleRect_} : clips_[clipIndex()];
}

// Popping leaves the entry in `clips_`, because batches already added refer to it by index.
void DrawList::pushClip(const Clip& clip) {
    clipStack_.push_back(static_cast<int>(clips_.size()));
    clips_.push_back(clip);
}

// The vertices move with their items, so that new neighbours can still share a batch.
void DrawList::sortByGlobalZ() {
    std::ranges::stable_sort(items_, {}, &Item::globalZ);
    unsorted_.swap(vertices_);
    vertices_.clear();
    const auto relocate = [this](Batch& batch) {
        const auto source = unsorted_.begin() + batch.first;
        batch.first = static_cast<std::uint32_t>(vertices_.size());
        vertices_.insert(vertices_.end(), source, source + batch.count);
    };
    for (Item& item : items_) relocate(item.batch);
    // Stencil shapes lie in the same vertex array and would otherwise point at the wrong vertices.
    for (Stencil& stencil : stencils_) std::ranges::for_each(stencil.shape, relocate);
}

}  // namespace engine
