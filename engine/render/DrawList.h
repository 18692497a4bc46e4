#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"

namespace engine {

class Texture;

struct Vertex {
    // In world units.
    Vec2 position;
    // From 0 to 1, counting from the picture's top-left corner.
    Vec2 uv;
    // Premultiplied.
    Color color;
};

// Bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

// `uv` is the part of the texture that fills `area`; its origin is its top-left corner.
Quad makeQuad(const Affine& transform, const Rect& area, const Rect& uv, Color premultiplied);

// One frame as triangles, in drawing order and merged into as few batches as their textures, blends
// and clips allow. Nodes fill it and a backend draws it.
class DrawList {
public:
    static constexpr int kNone = -1;

    struct Batch {
        // Null draws plain colour.
        Texture* texture = nullptr;
        Blend blend;
        // An index into `clips()`.
        int clip = kNone;
        // A run of `vertices()`, three to a triangle.
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    // Drawing shows where the stencil's alpha is above the threshold; inverted, everywhere else.
    struct Stencil {
        std::vector<Batch> shape;
        float alphaThreshold = 0.f;
        bool inverted = false;
    };

    struct Clip {
        // In world units, already cut down to the clips around it.
        Rect scissor;
        // An index into `stencils()`: the innermost one in force.
        int stencil = kNone;
    };

    void begin(const Rect& visibleRect, float pixelsPerUnit);
    void setGlobalZ(float z) { globalZ_ = z; }
    void addQuad(Texture* texture, Blend blend, const Quad& quad);
    void addTriangles(Texture* texture, Blend blend, std::span<const Vertex> vertices);
    void pushScissor(const Rect& area);
    // What is added between these two calls is the stencil's shape. It then clips until `popClip`.
    void beginStencil(float alphaThreshold, bool inverted);
    void pushStencil();
    void popClip() { clipStack_.pop_back(); }
    void finish();

    Rect visibleRect() const { return visibleRect_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Clip>& clips() const { return clips_; }
    const std::vector<Stencil>& stencils() const { return stencils_; }

private:
    struct Item {
        Batch batch;
        float globalZ;
    };

    int clipIndex() const { return clipStack_.empty() ? kNone : clipStack_.back(); }
    Clip currentClip() const;
    void pushClip(const Clip& clip);
    void sortByGlobalZ();

    Rect visibleRect_;
    float pixelsPerUnit_ = 1.f;
    float globalZ_ = 0.f;
    bool shapingStencil_ = false;
    std::vector<Vertex> vertices_;
    std::vector<Vertex> unsorted_;
    std::vector<Item> items_;
    std::vector<Batch> batches_;
    std::vector<Clip> clips_;
    std::vector<int> clipStack_;
    std::vector<Stencil> stencils_;
};

}  // namespace engine
