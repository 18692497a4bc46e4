// The textures that are on the graphics card. Each goes up soon after it is loaded, or at the latest when it is first
// drawn, and one drawn below half size goes up again with mipmaps: made by a decoding thread for a picture file, here
// for pixels made otherwise. It comes down when it dies, or earlier if it has not been drawn for a while and room is
// short: a texture can always make its pixels again.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_set>

#include "engine/assets/AheadDecoder.h"

namespace engine {

class GlTextures {
public:
    GlTextures();
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // Makes every mipmap that has been asked for, for a picture that must look finished at once.
    void makeWantedMipmaps();
    // Null binds plain white. `pixelsCovered` is how many pixels of the screen the whole texture would cover at the
    // smallest scale at which it is about to be drawn.
    void bind(Texture* texture, float pixelsCovered);
    // Sends up one texture that has been decoded ahead of its use, and starts on the next: first the mipmaps that
    // have been asked for, then the textures loaded since.
    void endFrame();

private:
    class Resident;

    static Resident* residentOf(Texture& texture);
    void admit(Texture& texture, DecodedPicture picture);
    void admitWithMipmaps(Texture& texture);
    void makeRoom();
    bool startMipmaps(Resident& resident);
    int mipmapsFor(const Texture& texture) const;
    bool shrinks(float texels, float pixelsCovered) const;

    AheadDecoder ahead_;
    std::unordered_set<Resident*> residents_;
    // Oldest first, and not yet started.
    std::deque<Resident*> wantMipmaps_;
    // The picture files that have been drawn small, which are decoded with their mipmaps when they are loaded again.
    std::unordered_set<std::string> drawnSmall_;
    std::size_t residentBytes_ = 0;
    std::uint64_t frame_ = 0;
    bool supportsMipmaps_;
    Texture white_;
};

}  // namespace engine
