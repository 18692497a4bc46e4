#include "engine/backends/gl/GlTextures.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <malloc.h>

#include "engine/assets/Mipmaps.h"
#include "engine/assets/TextureCache.h"

namespace engine {
namespace {

constexpr std::size_t kBytesPerTexel = 4;
constexpr std::size_t kBudgetBytes = std::size_t{120} << 20;
constexpr int kSmallestMappedBlock = 1 << 20;
constexpr std::uint64_t kIdleFramesBeforeEviction = 300;
// Coarser levels would mix a sheet's frames with their neighbours.
constexpr int kCoarsestMipmap = 2;

// Mipmaps of any size, and a limit on their number, came with version 3. Drivers give it when they can.
bool supportsMipmaps() {
    const std::string_view version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return !version.starts_with("OpenGL ES 2");
}

Image onePixel(std::uint8_t level) {
    return {1, 1, {level, level, level, level}};
}

float texelsOf(const Image& image) {
    return static_cast<float>(image.pixels.size()) / kBytesPerTexel;
}

std::size_t bytesOf(const DecodedPicture& picture) {
    std::size_t bytes = picture.image.pixels.size();
    for (const Image& level : picture.mipmaps) bytes += level.pixels.size();
    return bytes;
}

void sendLevel(GLint level, const Image& image) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

// The levels go up with the picture, made beforehand, so that the driver never makes its own. A mipmapping filter
// while they go up has the driver keep room for them from the start rather than move the picture when they come.
GLuint upload(const DecodedPicture& picture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const bool mipmapped = !picture.mipmaps.empty();
    if (mipmapped) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, static_cast<GLint>(picture.mipmaps.size()));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
    sendLevel(0, picture.image);
    for (std::size_t level = 0; level < picture.mipmaps.size(); ++level) {
        sendLevel(static_cast<GLint>(level + 1), picture.mipmaps[level]);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return name;
}

}  // namespace

// Owned by its texture, which may outlive the context.
class GlTextures::Resident final : public Texture::Upload {
public:
    Resident(GlTextures& owner, Texture& texture, const DecodedPicture& picture)
        : owner_(&owner),
          texture_(&texture),
          name_(upload(picture)),
          bytes_(bytesOf(picture)),
          texels_(texelsOf(picture.image)),
          lastDrawn_(owner.frame_),
          hasMipmaps_(!picture.mipmaps.empty()) {
        owner.residents_.insert(this);
        owner.residentBytes_ += bytes_;
    }
    ~Resident() override { evict(); }

    bool isEvicted() const { return !owner_; }
    std::uint64_t lastDrawn() const { return lastDrawn_; }
    Texture& texture() const { return *texture_; }
    bool wantsMipmaps() const { return wantsMipmaps_; }

    // Mipmaps cost memory, so only what shrinks below half size gets them. A texture that has none yet is drawn
    // without them until they are ready.
    void bind(float pixelsCovered) {
        glBindTexture(GL_TEXTURE_2D, name_);
        lastDrawn_ = owner_->frame_;
        const bool shrinks = owner_->shrinks(texels_, pixelsCovered);
        if (shrinks && !hasMipmaps_) {
            if (!std::exchange(wantsMipmaps_, true)) owner_->wantMipmaps_.push_back(this);
            return;
        }
        useMipmaps(shrinks);
    }

    void evict() {
        if (!owner_) return;
        glDeleteTextures(1, &name_);
        owner_->residents_.erase(this);
        if (wantsMipmaps_) std::erase(owner_->wantMipmaps_, this);
        owner_->residentBytes_ -= bytes_;
        owner_ = nullptr;
    }

private:
    void useMipmaps(bool use) {
        if (std::exchange(usesMipmaps_, use) == use) return;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, use ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }

    GlTextures* owner_;
    Texture* texture_;
    GLuint name_;
    std::size_t bytes_;
    float texels_;
    std::uint64_t lastDrawn_;
    bool hasMipmaps_;
    // Until a picture with mipmaps takes this one's place.
    bool wantsMipmaps_ = false;
    bool usesMipmaps_ = false;
};

GlTextures::GlTextures() : supportsMipmaps_(supportsMipmaps()), white_({1, 1}, [] { return onePixel(255); }) {
    // Left to itself, the allocator learns to keep the memory of freed pictures, in every decoding thread.
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
}

GlTextures::~GlTextures() {
    while (!residents_.empty()) (*residents_.begin())->evict();
}

void GlTextures::makeWantedMipmaps() {
    wantMipmaps_.clear();
    std::vector<Texture*> wanting;
    for (Resident* resident : residents_) {
        if (resident->wantsMipmaps()) wanting.push_back(&resident->texture());
    }
    for (Texture* texture : wanting) admitWithMipmaps(*texture);
}

// Pixels made here, rather than decoded from a file, could be made again only here, so they get their mipmaps at once
// if they need them now.
void GlTextures::bind(Texture* texture, float pixelsCovered) {
    Texture& drawn = texture ? *texture : white_;
    if (!residentOf(drawn)) {
        DecodedPicture picture = ahead_.pictureOf(drawn);
        if (drawn.file().empty() && picture.mipmaps.empty() && shrinks(texelsOf(picture.image), pixelsCovered)) {
            picture.mipmaps = makeMipmaps(picture.image, kCoarsestMipmap);
        }
        admit(drawn, std::move(picture));
    }
    residentOf(drawn)->bind(pixelsCovered);
}

void GlTextures::endFrame() {
    ++frame_;
    if (const auto texture = ahead_.finished()) admit(*texture, ahead_.pictureOf(*texture));
    bool madeHere = false;
    while (ahead_.hasRoom() && !wantMipmaps_.empty() && !madeHere) {
        Resident* oldest = wantMipmaps_.front();
        wantMipmaps_.pop_front();
        madeHere = !startMipmaps(*oldest);
    }
    while (ahead_.hasRoom() && residentBytes_ < kBudgetBytes) {
        const auto newcomer = textureCache().takeNewcomer();
        if (!newcomer) break;
        Texture& texture = *newcomer->texture;
        if (!residentOf(texture)) ahead_.start(newcomer->texture, newcomer->path, mipmapsFor(texture));
    }
}

// A picture decoded from a file is decoded again, with its mipmaps, on another thread. Any other is made again here,
// one a frame. Says whether it went to another thread.
bool GlTextures::startMipmaps(Resident& resident) {
    Texture& texture = resident.texture();
    const auto held = texture.weak_from_this().lock();
    if (held && !texture.file().empty()) {
        drawnSmall_.insert(texture.file());
        ahead_.start(held, texture.file(), kCoarsestMipmap);
        return true;
    }
    admitWithMipmaps(texture);
    return false;
}

// A picture under way on another thread may bring its own.
void GlTextures::admitWithMipmaps(Texture& texture) {
    DecodedPicture picture = ahead_.pictureOf(texture);
    if (picture.mipmaps.empty()) picture.mipmaps = makeMipmaps(picture.image, kCoarsestMipmap);
    admit(texture, std::move(picture));
}

bool GlTextures::shrinks(float texels, float pixelsCovered) const {
    return supportsMipmaps_ && pixelsCovered < texels / 4;
}

int GlTextures::mipmapsFor(const Texture& texture) const {
    return supportsMipmaps_ && drawnSmall_.contains(texture.file()) ? kCoarsestMipmap : 0;
}

GlTextures::Resident* GlTextures::residentOf(Texture& texture) {
    auto* resident = static_cast<Resident*>(texture.upload().get());
    return resident && !resident->isEvicted() ? resident : nullptr;
}

void GlTextures::admit(Texture& texture, DecodedPicture picture) {
    makeRoom();
    if (picture.image.pixels.empty()) picture = {onePixel(0), {}, {}};
    texture.setCoverage(std::move(picture.coverage));
    texture.upload() = std::make_unique<Resident>(*this, texture, picture);
}

void GlTextures::makeRoom() {
    while (residentBytes_ > kBudgetBytes) {
        Resident* stalest = *std::ranges::min_element(residents_, {}, &Resident::lastDrawn);
        if (frame_ - stalest->lastDrawn() < kIdleFramesBeforeEviction) return;
        stalest->evict();
    }
}

}  // namespace engine
