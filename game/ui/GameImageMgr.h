#pragma once

// Turns image names into sprites, nine-slices, particles and skeletons, so that paths and blend
// modes follow one set of rules. A plain name is a file under "img/"; a name with "popup/" in it is
// the sheet frame called like its last piece. What cannot be made comes back as null.

#include <string>
#include <string_view>

#include "engine/scene/NineSlice.h"
#include "game/Engine.h"

namespace engine {
class Particles;
class Skeleton;
}  // namespace engine

namespace shoalkin {

struct ImageOptions {
    bool glow = false;     // wins over `additive`
    bool polygon = false;  // makes a `TracedSprite`
    bool additive = false;
    bool skipPopupFolder = false;
    bool themeDecor = false;  // hangs the theme's fixed decorations on the picture
};

// The stretching middle of the 100 x 100 panel pictures.
inline constexpr Rect kPanelInsets{{40.f, 40.f}, {20.f, 20.f}};

class GameImageMgr {
public:
    static GameImageMgr& getShareGameImageMgr();

    // Of the options, only `glow` applies to a name under the popup folder.
    static Ref<Sprite> fnCreateImg(std::string_view name, const ImageOptions& options = {});
    // Reads `glow` and `themeDecor`.
    static Ref<Sprite> fnCreateImgAtCash(std::string_view frameName, const ImageOptions& options = {});
    // A part of an image file, from its top-left corner. Reads `polygon` and `themeDecor`.
    static Ref<Sprite> fnCreateImgRect(std::string_view name, const Rect& area, const ImageOptions& options = {});

    // An empty `area` is the whole file.
    static Ref<NineSlice> fnScale9SpriteCreateImg(std::string_view name, const Rect& area, const Rect& insets,
                                                  bool glow = false);
    static Ref<NineSlice> fnScale9SpriteCreateImgAtCash(std::string_view frameName, const Rect& insets = kPanelInsets,
                                                        bool glow = false);

    static Ref<Particles> fnParticleCreateImg(std::string_view name, bool skipPrefix = false);
    static Ref<Skeleton> fnCreateSpine(std::string_view description, std::string_view atlas, float scale = 1.f);
    static Rect fnSpineSize(const Skeleton* skeleton);

    // Loads the texture ahead of use and keeps it loaded for as long as `parent` lives.
    static void fnCreateBatchNode(std::string_view textureName, Node* parent);
    // The sheet names its own textures.
    static void fnImageFileReadPlist(std::string_view sheet);
    static void fnImageFileDestroyPlist(std::string_view sheet);

    // A line above everything else in `parent`, to show the edges of an area.
    static void fnSetDrawLineInfo(Node* parent, Vec2 from, Vec2 to, Color color);

    static std::string fnTransformToFitTheTheme(std::string_view name);
    // The frame that a name under the popup folder stands for; empty for any other name.
    static std::string fnPopupFolderImgCreateCheck(std::string_view name);
};

}  // namespace shoalkin
