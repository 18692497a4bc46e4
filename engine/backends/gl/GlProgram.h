// The one shader program that draws everything: a texture times the vertex colour.
#pragma once

#include <GLES2/gl2.h>

#include "engine/core/Geometry.h"

namespace engine {

class GlProgram {
public:
    enum Attribute : GLuint { kPosition, kUv, kColor };

    // The alpha test is a variant of its own because a shader that may discard is slower even when it does not.
    enum class Variant { Plain, AlphaTest };

    // Throws std::runtime_error when the driver refuses the shaders.
    explicit GlProgram(Variant variant);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // `world` is the rectangle that fills the viewport.
    void use(const Rect& world, float alphaThreshold = 0.f) const;

private:
    GLuint program_;
    GLint projection_;
    GLint alphaThreshold_;
};

}  // namespace engine
