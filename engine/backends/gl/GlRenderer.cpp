/*
 * Replays a DrawList: all vertices go into one buffer, then each batch sets its clip and blending,
 * binds its texture and draws its range of that buffer. Clips combine a scissor box with an
 * optional stencil shape, which is drawn into the stencil buffer when first needed and reused
 * while later clips name the same one. Outside writeStencil the plain program is the one in use,
 * and the vertex buffer stays bound from construction on.
 */
#include "engine/backends/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace engine {
namespace {

constexpr GLint kInsideStencil = 1;
constexpr GLuint kAllBits = 0xFF;

GLenum toGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SourceColor: return GL_SRC_COLOR;
        case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusDestinationColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DestinationColor: return GL_DST_COLOR;
    }
    return GL_ONE;
}

void setBox(void (*glFunction)(GLint, GLint, GLsizei, GLsizei), const Rect& pixels) {
    // Edges are rounded rather than sizes, so boxes that touch still touch in pixels. From 10.4 to
    // 30.7 becomes 10 to 31, and a neighbour that starts at 30.7 starts at 31.
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    const GLint left = whole(pixels.minX()), bottom = whole(pixels.minY());
    // OpenGL rejects a negative size, so an inverted box becomes an empty one.
    glFunction(left, bottom, std::max(whole(pixels.maxX()) - left, 0), std::max(whole(pixels.maxY()) - bottom, 0));
}

Rect toPixels(const Rect& area, const Rect& world, const Rect& viewport) {
    // A world 1280 wide in a viewport 1920 wide scales by 1.5, so an area 200 from the world's
    // left edge starts 300 pixels into the viewport.
    const float across = viewport.size.width / world.size.width, up = viewport.size.height / world.size.height;
    const Vec2 offset = area.origin - world.origin;
    return {viewport.origin + Vec2{offset.x * across, offset.y * up},
            {area.size.width * across, area.size.height * up}};
}

// How many pixels the whole texture would cover, at the scale of the batch's most shrunken triangle.
float leastPixelsCovered(const DrawList& list, const DrawList::Batch& batch) {
    float least = std::numeric_limits<float>::infinity();
    for (std::size_t i = batch.first; i < batch.first + batch.count; i += 3) {
        const Vertex &a = list.vertices()[i], &b = list.vertices()[i + 1], &c = list.vertices()[i + 2];
        // Cross products give twice the area, but so does the one for uv, and the factor cancels
        // in the ratio. A 64 by 64 square that shows a quarter of the texture gives 4096 / 0.25 =
        // 16384, or 128 by 128 for the whole.
        const float area = std::abs((b.position - a.position).cross(c.position - a.position));
        const float share = std::abs((b.uv - a.uv).cross(c.uv - a.uv));
        // Triangles without area, on screen or in the texture, are skipped. If no others exist the
        // result stays infinite, which never counts as shrunken.
        if (area > 0.f && share > 0.f) least = std::min(least, area / share);
    }
    return least * list.pixelsPerUnit() * list.pixelsPerUnit();
}

void describe(GlProgram::Attribute attribute, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

GlRenderer::GlRenderer() {
    glGenBuffers(1, &vertexBuffer_);
    // The attribute pointers below refer to the buffer bound here. It stays bound, and
    // uploadVertices replaces its contents without touching the pointers.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describe(GlProgram::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(GlProgram::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
    glClearColor(0.f, 0.f, 0.f, 1.f);
}

GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &vertexBuffer_);
}

void GlRenderer::draw(const DrawList& list, const Rect& viewport) {
    uploadVertices(list);
    setBox(glViewport, viewport);
    plain_.use(list.visibleRect());

    // Stencil indices belong to one list, so a shape left from the previous frame must not be
    // taken for one of this list's.
    int clip = stencilInBuffer_ = DrawList::kNone;
    // Turns the scissor test off, which would otherwise confine the clear to the last clip of the
    // frame before.
    applyClip(list, clip, viewport);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const DrawList::Batch& batch : list.batches()) {
        // Neighbouring batches with the same clip leave the clip state alone.
        if (batch.clip != clip) applyClip(list, clip = batch.clip, viewport);
        // The alpha of the target stays 1 under every blend, or a compositor would show the desktop through it.
        glBlendFuncSeparate(toGl(batch.blend.source), toGl(batch.blend.destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        drawBatch(list, batch);
    }
    // Counts the frame and prepares further textures, so it comes after the last batch.
    textures_.endFrame();
}

void GlRenderer::uploadVertices(const DrawList& list) {
    const auto bytes = static_cast<GLsizeiptr>(list.vertices().size() * sizeof(Vertex));
    glBufferData(GL_ARRAY_BUFFER, bytes, list.vertices().data(), GL_STREAM_DRAW);
}

void GlRenderer::applyClip(const DrawList& list, int clip, const Rect& viewport) {
    // Also needed before writeStencil: the shape must be written whole, because a later clip may
    // reuse it with another scissor box.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    if (clip == DrawList::kNone) return;

    const auto& [scissor, stencil] = list.clips()[static_cast<std::size_t>(clip)];
    if (stencil != DrawList::kNone) {
        const DrawList::Stencil& shape = list.stencils()[static_cast<std::size_t>(stencil)];
        // Enabled before the shape is written, since without the test the stencil buffer would not
        // change.
        glEnable(GL_STENCIL_TEST);
        if (stencil != stencilInBuffer_) writeStencil(list, shape);
        stencilInBuffer_ = stencil;
        // The shape's pixels hold 1 and the rest 0, so an inverted stencil lets through what is
        // not 1.
        glStencilFunc(shape.inverted ? GL_NOTEQUAL : GL_EQUAL, kInsideStencil, kAllBits);
        // Replaces the operation that writeStencil sets, so that drawing the picture leaves the
        // shape unchanged.
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    glEnable(GL_SCISSOR_TEST);
    setBox(glScissor, toPixels(scissor, list.visibleRect(), viewport));
}

// Every fragment fails the stencil test, which marks it in the buffer and keeps it out of the picture.
void GlRenderer::writeStencil(const DrawList& list, const DrawList::Stencil& stencil) {
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_NEVER, kInsideStencil, kAllBits);
    // The first operation is the one for a failed test. It writes the same 1 each time, so
    // overlapping batches simply unite.
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    // Texels at or below the threshold are discarded and leave no mark, so the shape follows the
    // picture rather than its rectangle.
    alphaTest_.use(list.visibleRect(), stencil.alphaThreshold);
    for (const DrawList::Batch& batch : stencil.shape) drawBatch(list, batch);
    // The caller goes on to draw ordinary batches, which expect the plain program.
    plain_.use(list.visibleRect());
}

void GlRenderer::drawBatch(const DrawList& list, const DrawList::Batch& batch) {
    // Binding may upload the texture first, and the coverage estimate decides whether it is drawn
    // with mipmaps.
    textures_.bind(batch.texture, leastPixelsCovered(list, batch));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
}

}  // namespace engine
