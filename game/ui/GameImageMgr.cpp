/*
 * Resolves an image name to a frame, and the frame to a node with its blend mode and decorations.
 * The general sprite and nine-slice makers first ask `fnPopupFolderImgCreateCheck`: an answer
 * sends them to their `AtCash` sibling, which looks the frame up by name, and an empty one to a
 * file under "img/". Cut-out parts, particles and skeletons skip that question and are read from
 * files. Null frames are passed along to the helpers, which answer them with null.
 */
#include "game/ui/GameImageMgr.h"

#include "engine/assets/FrameCache.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/particles/Particles.h"
#include "engine/scene/LineNode.h"
#include "engine/scene/TracedSprite.h"
#include "engine/services/Files.h"
#include "engine/skeleton/Skeleton.h"
#include "game/core/data/GameData.h"

namespace shoalkin {

namespace {

constexpr float kAreaLineWidth = 3.f;
constexpr int kAreaLineZ = 100000;

// A file that is not there is no news; one that is there and gives no picture is.
SpriteFrame loadFile(const std::string& path) {
    SpriteFrame frame = SpriteFrame::fromFile(path);
    if (!frame && files().exists(path)) logError("### fnCreateImg nullptr file name = %s ###", path.c_str());
    return frame;
}

// Every sprite made here passes through this function, so a null frame needs no check before the
// call. The decorations are looked up by the name given here, which for a file includes the "img/"
// prefix and for a sheet frame is the bare frame name.
Ref<Sprite> makeSprite(SpriteFrame frame, std::string_view name, const ImageOptions& options) {
    if (!frame) return nullptr;
    const Ref<Sprite> sprite =
        options.polygon ? Ref<Sprite>(make<TracedSprite>(std::move(frame))) : make<Sprite>(std::move(frame));
    if (options.glow || options.additive) sprite->setBlend(options.glow ? kGlowBlend : kAdditiveBlend);
    if (options.themeDecor) gameData().fnThemeFixingDecoCreate(name, sprite.get());
    return sprite;
}

// Unlike `loadFile`, this logs a missing picture even if the file does not exist.
Ref<NineSlice> makeNineSlice(SpriteFrame frame, const std::string& name, const Rect& insets, bool glow) {
    const Ref<NineSlice> panel = spriteOf<NineSlice>(std::move(frame), insets);
    if (!panel) logError("### fnScale9SpriteCreateImg nullptr file name = %s ###", name.c_str());
    if (panel && glow) panel->setBlend(kGlowBlend);
    return panel;
}

// Draws nothing; it only holds on to a texture.
class TextureKeeper : public Node {
public:
    explicit TextureKeeper(SpriteFrame frame) : frame_(std::move(frame)) {}

private:
    SpriteFrame frame_;
};

}  // namespace

GameImageMgr& GameImageMgr::getShareGameImageMgr() {
    return singleton<GameImageMgr>();
}

Ref<Sprite> GameImageMgr::fnCreateImg(std::string_view name, const ImageOptions& options) {
    if (name.empty()) return nullptr;
    // Skipping the check makes a "popup/" name load as a file of its own instead of a sheet frame.
    if (!options.skipPopupFolder) {
        const std::string frameName = fnPopupFolderImgCreateCheck(name);
        if (!frameName.empty()) return fnCreateImgAtCash(frameName, {.glow = options.glow});
    }
    const std::string path = fnTransformToFitTheTheme(name);
    return makeSprite(loadFile(path), path, options);
}

Ref<Sprite> GameImageMgr::fnCreateImgAtCash(std::string_view frameName, const ImageOptions& options) {
    if (frameName.empty()) return nullptr;
    SpriteFrame frame = SpriteFrame::named(frameName);
    // An unknown frame name is passed over quietly; only a name that the cache lists but cannot
    // turn into a frame is logged.
    if (!frame && frameCache().contains(frameName)) {
        logError("### fnCreateImgAtCash nullptr file name = %s ###", std::string(frameName).c_str());
    }
    return makeSprite(std::move(frame), frameName, {.glow = options.glow, .themeDecor = options.themeDecor});
}

Ref<Sprite> GameImageMgr::fnCreateImgRect(std::string_view name, const Rect& area, const ImageOptions& options) {
    if (name.empty()) return nullptr;
    const std::string path = fnTransformToFitTheTheme(name);
    const SpriteFrame whole = loadFile(path);
    if (!whole) return nullptr;
    logInfo("### img rect x = %f, y = %f, w = %f, h = %f ###", area.origin.x, area.origin.y, area.size.width,
            area.size.height);
    // The part is cut from the loaded file, and glow and additive are left out of the options on
    // purpose of the call: neither reaches the sprite.
    return makeSprite(whole.part(area), path, {.polygon = options.polygon, .themeDecor = options.themeDecor});
}

Ref<NineSlice> GameImageMgr::fnScale9SpriteCreateImg(std::string_view name, const Rect& area, const Rect& insets,
                                                     bool glow) {
    if (name.empty()) return nullptr;
    const std::string frameName = fnPopupFolderImgCreateCheck(name);
    // `area` is not passed on, since a sheet frame is used whole.
    if (!frameName.empty()) return fnScale9SpriteCreateImgAtCash(frameName, insets, glow);

    const std::string path = fnTransformToFitTheTheme(name);
    const SpriteFrame whole = SpriteFrame::fromFile(path);
    // A file that did not load goes on as a null frame, so that `makeNineSlice` logs it.
    return makeNineSlice(whole && !area.size.empty() ? whole.part(area) : whole, path, insets, glow);
}

Ref<NineSlice> GameImageMgr::fnScale9SpriteCreateImgAtCash(std::string_view frameName, const Rect& insets, bool glow) {
    if (frameName.empty()) return nullptr;
    return makeNineSlice(SpriteFrame::named(frameName), std::string(frameName), insets, glow);
}

Ref<Particles> GameImageMgr::fnParticleCreateImg(std::string_view name, bool skipPrefix) {
    return Particles::fromFile(skipPrefix ? std::string(name) : fnTransformToFitTheTheme(name));
}

Ref<Skeleton> GameImageMgr::fnCreateSpine(std::string_view description, std::string_view atlas, float scale) {
    return Skeleton::fromFiles(fnTransformToFitTheTheme(description), fnTransformToFitTheTheme(atlas), scale);
}

Rect GameImageMgr::fnSpineSize(const Skeleton* skeleton) {
    return skeleton ? skeleton->boundingBox() : Rect{};
}

void GameImageMgr::fnCreateBatchNode(std::string_view textureName, Node* parent) {
    if (!parent || textureName.empty()) return;
    // If the load fails, a keeper with an empty frame is added all the same, which does no more
    // than take a place among the children.
    parent->add<TextureKeeper>(loadFile(fnTransformToFitTheTheme(textureName)));
}

void GameImageMgr::fnImageFileReadPlist(std::string_view sheet) {
    // Reading a sheet again changes nothing, so callers need not know whether another has read it.
    if (frameCache().isLoaded(sheet))
        return logInfo("### fnImageFileReadPlist load %s ###", std::string(sheet).c_str());
    frameCache().loadSheet(sheet);
}

// No readers are counted: one call unloads the sheet, however often it was asked for. Call it only
// when no other user still needs the frames.
void GameImageMgr::fnImageFileDestroyPlist(std::string_view sheet) {
    if (frameCache().isLoaded(sheet)) frameCache().unloadSheet(sheet);
}

void GameImageMgr::fnSetDrawLineInfo(Node* parent, Vec2 from, Vec2 to, Color color) {
    if (!parent) return;
    auto& line = parent->add<LineNode>(from, to, kAreaLineWidth);
    line.setColor(color);
    line.setOpacity(color.a);
    line.setLocalZ(kAreaLineZ);
}

// Adds the prefix without looking for one, so a path that has been through here must not come
// through again: it would begin with "img/img/".
std::string GameImageMgr::fnTransformToFitTheTheme(std::string_view name) {
    return "img/" + std::string(name);
}

// For "popup/shop/btn_ok.png" the extension is found at 17 and the last slash before it at 10,
// which leaves "btn_ok.png". The extension stays part of the frame name, and the folders between
// do not matter, so two pictures of the same name in different folders lead to the same frame.
std::string GameImageMgr::fnPopupFolderImgCreateCheck(std::string_view name) {
    constexpr auto kNone = std::string_view::npos;
    const std::size_t extension = name.find(".png");
    if (name.find("popup/") == kNone || extension == kNone) return {};
    const std::size_t slash = name.rfind('/', extension);
    const std::string_view fromPiece = name.substr(slash == kNone ? 0 : slash + 1);
    // Cuts off whatever follows a further slash: "popup/a.png/b" gives "a.png".
    return std::string(fromPiece.substr(0, fromPiece.find('/')));
}

}  // namespace shoalkin
