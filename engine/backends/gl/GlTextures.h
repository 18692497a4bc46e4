// The textures that are on the graphics card. Each goes up when it is first drawn and comes down when it dies, or
// earlier if it has not been drawn for a while and room is short: a texture can always make its pixels again.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "engine/assets/Texture.h"

namespace engine {

class GlTextures {
public:
    GlTextures();
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    void beginFrame() { ++frame_; }
    // Null binds plain white. `pixelsCovered` is how many pixels of the screen the whole texture would cover at the
    // smallest scale at which it is about to be drawn.
    void bind(Texture* texture, float pixelsCovered);

private:
    class Resident;

    void makeRoom();

    std::unordered_set<Resident*> residents_;
    std::size_t residentBytes_ = 0;
    std::uint64_t frame_ = 0;
    bool supportsMipmaps_;
    Texture white_;
};

}  // namespace engine
