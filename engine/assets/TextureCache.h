// One texture for each picture file. Loading reads only the file's size; its pixels are decoded when first drawn.
// Dropping a texture here never harms a sprite that holds it.
#pragma once

#include <map>
#include <memory>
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

private:
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

TextureCache& textureCache();

}  // namespace engine
