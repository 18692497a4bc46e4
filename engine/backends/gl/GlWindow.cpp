/*
 * Starts SDL video, then opens a window, then an OpenGL ES 2.0 context, each step needing the one
 * before and throwing if it fails. The members are declared in that order, so they go in reverse,
 * context first and video last, also when the constructor throws half way.
 */
#include "engine/backends/gl/GlWindow.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";

constexpr std::pair<SDL_GLattr, int> kContextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_ALPHA_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24},
    {SDL_GL_STENCIL_SIZE, 8},
};

// SDL keeps only its latest error, so call this straight after the call that failed.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

Uint32 flagsOf(GlWindow::Kind kind) {
    if (kind == GlWindow::Kind::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    const Uint32 shape = kind == GlWindow::Kind::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
    return shape | SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
}

// With no display SDL quietly picks a driver that shows nothing, and the game would run where nobody can see it.
bool fellBackToNoDisplay() {
    // The driver has a name only once video has started. SDL_GetHint also sees the environment
    // variable, so a silent driver that was asked for, there or by the Offscreen kind, is
    // accepted.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == kOffscreenDriver || driver == "dummy");
}

Size measure(void (*query)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0, height = 0;
    query(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        // Override priority beats a driver named in the environment, which a plain SDL_SetHint
        // would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The driver is chosen here, so its hints have to be set before.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const std::string& title, Size size, Kind kind) : video_(kind) {
    if (fellBackToNoDisplay()) throw std::runtime_error("cannot open a display: set DISPLAY or WAYLAND_DISPLAY");
    // SDL reads these when it creates the window and context; set later, they would not apply to
    // them.
    for (const auto& [attribute, value] : kContextAttributes) SDL_GL_SetAttribute(attribute, value);

    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height), flagsOf(kind)));
    if (!window_) fail("cannot open an OpenGL ES 2.0 window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("cannot start OpenGL ES 2.0");
}

Size GlWindow::sizeInPoints() const {
    return measure(SDL_GetWindowSize, window_.get());
}

Size GlWindow::sizeInPixels() const {
    return measure(SDL_GL_GetDrawableSize, window_.get());
}

}  // namespace engine
