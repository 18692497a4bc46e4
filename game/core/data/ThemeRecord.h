#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "game/Engine.h"
#include "game/core/data/Kinds.h"

namespace engine {
class Node;
}

// The tank's themes: their rows, the picture areas of their floors, and the decorations fixed to their backgrounds.
namespace shoalkin {

using tagTRIAGLEVERTEX = std::array<Vec2, 3>;

// One picture area of a theme's floor. The table gives its picture and place; the tank that shows it fills in the rest.
struct tagAQUARIUMBGCELLDATA {
    enum class Type { AllDeco = 1, DecoPart = 2 };
    static constexpr Vec2 kUnsetMin{10000.f, 10000.f};

    Type type = Type::AllDeco;
    int pictureNumber = 0;
    Vec2 position;

    Vec2 boundsMin = kUnsetMin;
    Vec2 boundsMax;
    Weak<Node> sprite;
    std::vector<tagTRIAGLEVERTEX> triangles;

    // Forgets what a tank filled in. The record outlives the tank.
    void fnDestroy() {
        boundsMin = kUnsetMin;
        boundsMax = {};
        sprite.reset();
        triangles.clear();
    }
};

struct tagAQUARIUMBGDATA {
    static constexpr int kNeverOpens = 9999;  // A value of `limitLevel`.

    eAQUARIUM_THEME index = eAQUARIUM_THEME_NONE;
    int limitLevel = 0;  // The clears that open the theme.
    int title = 0;
    int fishLimit = 0;
    int decoLimit = 0;
    std::string popupImage;
    std::vector<tagAQUARIUMBGCELLDATA> areaCells;  // For the tank's own use.
    std::vector<tagAQUARIUMBGCELLDATA> allDecoCells;
    std::vector<tagAQUARIUMBGCELLDATA> decoPartCells;
    Vec2 decoStartPosition;
};

// A picture fixed to a theme's background, hidden until an attendance reward reveals it for good.
struct tagTHEMEFIXINGDECO {
    int themeIndex = 0;
    int index = 0;
    Weak<Node> sprite;
    Vec2 anchor;
    Vec2 position;  // Fractions of the parent picture's size.
    std::string parentFileName;
    std::string fileName;
    std::string iconFileName;
    float attendanceScaleFix = 0.f;
    float attendancePosFix = 0.f;
    bool shown = false;
    bool dpi = false;  // Lowered by the display's density offset.
};

}  // namespace shoalkin
