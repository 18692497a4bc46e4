#pragma once

// Makes labels and button titles in the font that suits the current language, of which `GameData`
// keeps it informed. Labels do not wrap; `fitText` keeps a long translation inside its room.

#include <string>
#include <string_view>

#include "engine/text/Label.h"
#include "game/core/data/DataPorts.h"

namespace engine {
class Button;
}

namespace shoalkin {

struct LabelOptions {
    Size box{};  // empty: as large as the text
    HAlign horizontal = HAlign::Centre;
    VAlign vertical = VAlign::Centre;
    bool systemFont = false;
};

class GameLabelMgr final : public LanguageListener {
public:
    static constexpr Color kDefaultTextColor{51, 51, 51};

    static GameLabelMgr& getShareGameLabelMgr() { return singleton<GameLabelMgr>(); }

    void fnSetCurrentLanguage(const std::string& code) override { language_ = code.empty() ? "en" : code; }
    static bool fnCheckSameLanguage(std::string_view code) { return getShareGameLabelMgr().language_ == code; }

    static Ref<Label> fnLabelCreate(std::string_view text, float size, const LabelOptions& options = {});
    static void fnCreateOutLine(Label* label, Color outline, int width, Color shadow = {0, 0, 0, 0},
                                Vec2 shadowOffset = {});
    // Gives the button a title that fits into four fifths of its width.
    static void fnFontName(Button* button, std::string_view title, int size, Color color = kWhite);

private:
    std::string language_;
};

// Sets the text at `size`, or at the smaller size at which it is no wider than `maxWidth`. Unlike a
// scale, that survives the press feedback of a button.
void fitText(Label& label, std::string_view text, float size, float maxWidth);

}  // namespace shoalkin
