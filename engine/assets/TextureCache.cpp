/*
 * Keeps one shared texture for each path and queues each new one for a backend to prepare. Loading
 * reads just the header; the texture carries a function that reads and decodes the file when
 * pixels are asked for. The map and the queue must agree: every queued path has a texture in the
 * map.
 */
#include "engine/assets/TextureCache.h"

#include "engine/assets/Png.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

Image decodeFile(const std::string& path) {
    // An unreadable file becomes empty bytes, which fail to decode, so it is logged like a damaged
    // one.
    Image image = png::decode(files().read(path).value_or(""));
    if (image.pixels.empty()) logError("malformed picture %s", path.c_str());
    return image;
}

std::shared_ptr<Texture> open(const std::string& path) {
    const auto header = files().readStart(path, png::kHeaderLength);
    if (!header) return nullptr;
    if (const auto size = png::sizeOf(*header)) {
        // The path is captured by value because the texture keeps this function after open
        // returns.
        const auto decode = [path] { return decodeFile(path); };
        return std::make_shared<Texture>(*size, decode, path);
    }
    logError("malformed picture %s", path.c_str());
    return nullptr;
}

}  // namespace

std::shared_ptr<Texture> TextureCache::load(std::string_view path) {
    if (const auto known = textures_.find(path); known != textures_.end()) return known->second;
    auto texture = open(std::string(path));
    // A failure is not remembered, so the next load tries the file again.
    if (!texture) return nullptr;
    textures_.emplace(path, texture);
    newcomers_.emplace_back(path);
    return texture;
}

void TextureCache::dropUnused() {
    // A count of one means that the map is the only holder.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
    // Must follow the line above: takeNewcomer looks its path up with at, which throws if the
    // texture is gone.
    std::erase_if(newcomers_, [this](const std::string& path) { return !textures_.contains(path); });
}

std::optional<TextureCache::Newcomer> TextureCache::takeNewcomer() {
    if (newcomers_.empty()) return std::nullopt;
    Newcomer oldest{newcomers_.front(), textures_.at(newcomers_.front())};
    newcomers_.pop_front();
    return oldest;
}

TextureCache& textureCache() {
    return singleton<TextureCache>();
}

}  // namespace engine
