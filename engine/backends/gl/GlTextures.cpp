#include "engine/backends/gl/GlTextures.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <utility>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <malloc.h>

#include "engine/assets/TextureCache.h"

namespace engine {
namespace {

constexpr std::size_t kBytesPerTexel = 4;
constexpr std::size_t kBudgetBytes = std::size_t{120} << 20;
constexpr int kSmallestMappedBlock = 1 << 20;
constexpr std::uint64_t kIdleFramesBeforeEviction = 300;
// A large sheet's mipmaps take a software driver ten milliseconds or more, so a popup full of them is spread over
// a few frames, which draw them without mipmaps meanwhile.
constexpr auto kMipmapTimePerFrame = std::chrono::milliseconds(4);
// Coarser levels would mix a sheet's frames with their neighbours.
constexpr GLint kCoarsestMipmap = 2;

// Mipmaps of any size, and a limit on their number, came with version 3. Drivers give it when they can.
bool supportsMipmaps() {
    const std::string_view version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return !version.starts_with("OpenGL ES 2");
}

Image onePixel(std::uint8_t level) {
    return {1, 1, {level, level, level, level}};
}

GLuint upload(const Image& image) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return name;
}

// A software driver builds its mipmap code anew for each kind of size, with a power of two across or not and down or
// not, and takes a tenth of a second over each. Tiny textures of the four kinds make it do so while the program starts
// rather than in the frame that opens a popup.
void primeMipmaps() {
    for (const auto& [width, height] : {std::pair{8, 8}, {12, 8}, {8, 12}, {12, 12}}) {
        const GLuint name = upload({width, height, std::vector<std::uint8_t>(kBytesPerTexel * width * height)});
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, kCoarsestMipmap);
        glGenerateMipmap(GL_TEXTURE_2D);
        glDeleteTextures(1, &name);
    }
}

}  // namespace

// Owned by its texture, which may outlive the context.
class GlTextures::Resident final : public Texture::Upload {
public:
    Resident(GlTextures& owner, const Image& image)
        : owner_(&owner), name_(upload(image)), bytes_(image.pixels.size()), lastDrawn_(owner.frame_) {
        owner.residents_.insert(this);
        owner.residentBytes_ += bytes_;
    }
    ~Resident() override { evict(); }

    bool isEvicted() const { return !owner_; }
    std::uint64_t lastDrawn() const { return lastDrawn_; }

    // Mipmaps cost memory, and much time on a software driver, so only what shrinks below half size gets them. A
    // texture that has none yet is drawn without them until the next frame begins.
    void bind(float pixelsCovered) {
        glBindTexture(GL_TEXTURE_2D, name_);
        lastDrawn_ = owner_->frame_;
        const auto texels = static_cast<float>(bytes_) / kBytesPerTexel;
        const bool shrinks = owner_->supportsMipmaps_ && pixelsCovered < texels / 4;
        if (shrinks && !hasMipmaps_) {
            if (!std::exchange(wantsMipmaps_, true)) owner_->wantMipmaps_.push_back(this);
            return;
        }
        useMipmaps(shrinks);
    }

    void makeMipmaps() {
        glBindTexture(GL_TEXTURE_2D, name_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, kCoarsestMipmap);
        glGenerateMipmap(GL_TEXTURE_2D);
        hasMipmaps_ = true;
        wantsMipmaps_ = false;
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
    GLuint name_;
    std::size_t bytes_;
    std::uint64_t lastDrawn_;
    bool hasMipmaps_ = false;
    bool wantsMipmaps_ = false;  // queued with the owner
    bool usesMipmaps_ = false;
};

GlTextures::GlTextures() : supportsMipmaps_(supportsMipmaps()), white_({1, 1}, [] { return onePixel(255); }) {
    // Left to itself, the allocator learns to keep the memory of freed pictures, in every decoding thread.
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
    if (supportsMipmaps_) primeMipmaps();
}

GlTextures::~GlTextures() {
    while (!residents_.empty()) (*residents_.begin())->evict();
}

void GlTextures::beginFrame() {
    ++frame_;
    const auto start = std::chrono::steady_clock::now();
    while (!wantMipmaps_.empty() && std::chrono::steady_clock::now() - start < kMipmapTimePerFrame) {
        Resident* oldest = wantMipmaps_.front();
        wantMipmaps_.pop_front();
        oldest->makeMipmaps();
    }
}

void GlTextures::makeWantedMipmaps() {
    for (Resident* resident : std::exchange(wantMipmaps_, {})) resident->makeMipmaps();
}

void GlTextures::bind(Texture* texture, float pixelsCovered) {
    Texture& drawn = texture ? *texture : white_;
    if (!residentOf(drawn)) admit(drawn, ahead_.pictureOf(drawn));
    residentOf(drawn)->bind(pixelsCovered);
}

void GlTextures::endFrame() {
    if (const auto texture = ahead_.finished()) admit(*texture, ahead_.pictureOf(*texture));
    while (ahead_.hasRoom() && residentBytes_ < kBudgetBytes) {
        const auto newcomer = textureCache().takeNewcomer();
        if (!newcomer) break;
        if (!residentOf(*newcomer->texture)) ahead_.start(newcomer->texture, newcomer->path);
    }
}

GlTextures::Resident* GlTextures::residentOf(Texture& texture) {
    auto* resident = static_cast<Resident*>(texture.upload().get());
    return resident && !resident->isEvicted() ? resident : nullptr;
}

void GlTextures::admit(Texture& texture, DecodedPicture picture) {
    makeRoom();
    if (picture.image.pixels.empty()) picture.image = onePixel(0);
    texture.setCoverage(std::move(picture.coverage));
    texture.upload() = std::make_unique<Resident>(*this, picture.image);
}

void GlTextures::makeRoom() {
    while (residentBytes_ > kBudgetBytes) {
        Resident* stalest = *std::ranges::min_element(residents_, {}, &Resident::lastDrawn);
        if (frame_ - stalest->lastDrawn() < kIdleFramesBeforeEviction) return;
        stalest->evict();
    }
}

}  // namespace engine
