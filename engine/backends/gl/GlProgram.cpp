/*
 * Builds the shader program in one of two variants from the same sources and sets its uniforms for
 * drawing. The constructor compiles both shaders, fixes the attribute locations, links, and then
 * looks up the uniforms, an order that OpenGL requires. Compile results are not checked on their
 * own, since a shader that failed to compile makes the link fail, and link throws.
 */
#include "engine/backends/gl/GlProgram.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// In projection, xy is the scale and zw the offset that take world positions to the range -1 to 1.
constexpr const char* kVertexShader = R"(
    uniform vec4 projection;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec2 fragmentUv;
    varying vec4 fragmentColor;

    void main() {
        gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
        fragmentUv = uv;
        fragmentColor = color;
    })";

// The bias keeps a picture on its finer mipmap until it is shown at half size, so that it never looks blurred.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    uniform float alphaThreshold;
    varying vec2 fragmentUv;
    varying vec4 fragmentColor;

    void main() {
        vec4 texel = texture2D(picture, fragmentUv, -0.5);
    #ifdef ALPHA_TEST
        if (texel.a <= alphaThreshold) discard;
    #endif
        gl_FragColor = texel * fragmentColor;
    })";

void attach(GLuint program, GLenum type, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(type);
    // The version line must come first in the source, so the defines go between it and the body.
    const char* parts[] = {"#version 100\n", defines, source};
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader; it lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
}

void link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char reason[256] = {};
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    throw std::runtime_error(std::string("the graphics driver refused the shaders: ") + reason);
}

}  // namespace

GlProgram::GlProgram(Variant variant) : program_(glCreateProgram()) {
    attach(program_, GL_VERTEX_SHADER, "", kVertexShader);
    attach(program_, GL_FRAGMENT_SHADER, variant == Variant::AlphaTest ? "#define ALPHA_TEST\n" : "", kFragmentShader);
    // Locations take effect at the next link. Fixing them lets both variants share the one vertex
    // layout that GlRenderer sets up.
    glBindAttribLocation(program_, kPosition, "position");
    glBindAttribLocation(program_, kUv, "uv");
    glBindAttribLocation(program_, kColor, "color");
    link(program_);
    projection_ = glGetUniformLocation(program_, "projection");
    // The plain variant never uses the threshold, so its location may be -1, which glUniform1f
    // ignores.
    alphaThreshold_ = glGetUniformLocation(program_, "alphaThreshold");
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

void GlProgram::use(const Rect& world, float alphaThreshold) const {
    const Vec2 scale{2.f / world.size.width, 2.f / world.size.height};
    // Must come before the uniforms, which go to the program in use.
    glUseProgram(program_);
    // For a world from 0 to 1280 the x scale is 2 / 1280 and the offset -1, so 0 lands on -1 and
    // 1280 on 1.
    glUniform4f(projection_, scale.x, scale.y, -world.centre().x * scale.x, -world.centre().y * scale.y);
    glUniform1f(alphaThreshold_, alphaThreshold);
}

}  // namespace engine
