// An SDL window with a current OpenGL ES 2.0 context.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/Geometry.h"

namespace engine {

class GlWindow {
public:
    enum class Kind {
        Resizable,
        Fullscreen,
        // Needs no display.
        Offscreen,
    };

    // Throws std::runtime_error, with a line fit for the player, when there is no display or no OpenGL ES.
    GlWindow(const std::string& title, Size size, Kind kind);

    SDL_Window* handle() const { return window_.get(); }
    // These differ on a high-density display.
    Size sizeInPoints() const;
    Size sizeInPixels() const;

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace engine
