// One texture for each picture file. Loading reads only the file's size; its pixels wait for a backend.
// Dropping a texture here never harms a sprite that holds it.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Texture;

class TextureCache {
public:
    // Null for a missing or malformed file.
    std::shared_ptr<Texture> load(std::string_view path);
    // Drops the textures that nothing else holds.
    void dropUnused();

    // For a backend that prepares textures before they are drawn.
    struct Newcomer {
        std::string path;
        std::shared_ptr<Texture> texture;
    };
    // Each texture that has been loaded and is still held, once, oldest first.
    std::optional<Newcomer> takeNewcomer();

private:
    std::deque<std::string> newcomers_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

TextureCache& textureCache();

}  // namespace engine
