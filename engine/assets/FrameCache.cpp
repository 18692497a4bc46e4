/*
 * Keeps sprite frames by name, loaded and unloaded a sheet at a time. `loadSheet` parses the
 * description, loads the textures and cuts the frames before anything is stored, so a failed load
 * leaves the cache's two tables unchanged. It also records which names a sheet brought in, and
 * `unloadSheet` removes just those.
 */
#include "engine/assets/FrameCache.h"

#include "engine/assets/SheetFile.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

// A sheet is the same sheet whether or not its path starts with the image folder.
std::string_view sheetKey(std::string_view path) {
    constexpr std::string_view kImageFolder = "img/";
    return path.starts_with(kImageFolder) ? path.substr(kImageFolder.size()) : path;
}

bool fits(const Rect& rect, const Texture& texture) {
    return rect.maxX() <= texture.size().width && rect.maxY() <= texture.size().height;
}

std::optional<std::vector<SpriteFrame>> cutFrames(std::string_view path, std::string_view description) {
    auto entries = parseSheet(description);
    if (!entries) return std::nullopt;

    // Textures are looked for beside the sheet: "img/ui/a" gives "img/ui/". Without a slash
    // `rfind` gives npos, which plus 1 wraps to 0 and leaves the folder empty.
    const std::string folder(path.substr(0, path.rfind('/') + 1));
    std::vector<SpriteFrame> frames;
    for (SheetEntry& entry : *entries) {
        auto texture = textureCache().load(folder + entry.texture);
        // One texture that fails to load or is too small for its frame rejects the whole sheet.
        if (!texture || !fits(entry.rect, *texture)) return std::nullopt;
        frames.push_back({std::move(texture), entry.rect, std::move(entry.name)});
    }
    return frames;
}

}  // namespace

bool FrameCache::loadSheet(std::string_view path) {
    if (isLoaded(path)) return true;
    const auto description = files().read(path);
    if (!description) return false;
    const auto frames = cutFrames(path, *description);
    if (!frames) {
        logError("malformed sprite sheet %s", std::string(path).c_str());
        return false;
    }

    // This creates the sheet's entry even if no name is added to it, and `isLoaded` goes by that
    // entry.
    std::vector<std::string>& names = frameNamesBySheet_[std::string(sheetKey(path))];
    for (const SpriteFrame& frame : *frames) {
        // The first sheet to bring a name keeps it. A later one does not list that name as its
        // own, so unloading it leaves the first sheet's frame in place.
        if (frames_.emplace(frame.name, frame).second) names.push_back(frame.name);
    }
    return true;
}

void FrameCache::unloadSheet(std::string_view path) {
    const auto sheet = frameNamesBySheet_.find(sheetKey(path));
    if (sheet == frameNamesBySheet_.end()) return;
    for (const std::string& name : sheet->second) frames_.erase(name);
    frameNamesBySheet_.erase(sheet);
    // This comes last because the frames erased above held their textures.
    textureCache().dropUnused();
}

bool FrameCache::isLoaded(std::string_view path) const {
    return frameNamesBySheet_.contains(sheetKey(path));
}

// The pointer leads into the cache and must not be used after the frame's sheet is unloaded.
const SpriteFrame* FrameCache::find(std::string_view frameName) const {
    const auto found = frames_.find(frameName);
    return found == frames_.end() ? nullptr : &found->second;
}

FrameCache& frameCache() {
    return singleton<FrameCache>();
}

}  // namespace engine
