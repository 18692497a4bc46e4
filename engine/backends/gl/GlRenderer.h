// Draws a frame's DrawList with OpenGL ES 2.0: one upload of all its vertices, then one draw call to a batch. It
// needs a current context, with a stencil buffer, for as long as it lives.
#pragma once

#include "engine/backends/gl/GlProgram.h"
#include "engine/backends/gl/GlTextures.h"
#include "engine/render/DrawList.h"

namespace engine {

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // `viewport` is in pixels from the bottom-left corner. What lies around it is left black.
    void draw(const DrawList& list, const Rect& viewport);
    // Finishes at once what a window spreads over frames, so that the next drawing looks as it will in the end.
    void finishPreparations() { textures_.makeWantedMipmaps(); }

private:
    void uploadVertices(const DrawList& list);
    void applyClip(const DrawList& list, int clip, const Rect& viewport);
    void writeStencil(const DrawList& list, const DrawList::Stencil& stencil);
    void drawBatch(const DrawList& list, const DrawList::Batch& batch);

    GlProgram plain_{GlProgram::Variant::Plain};
    GlProgram alphaTest_{GlProgram::Variant::AlphaTest};
    GlTextures textures_;
    GLuint vertexBuffer_ = 0;
    int stencilInBuffer_ = DrawList::kNone;
};

}  // namespace engine
