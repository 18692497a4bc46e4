/*
 * Builds labels and button titles from one text style, whose font depends on the language at that
 * moment. A label made earlier is not touched when the language changes. Titles are set at full
 * size first and then measured by `fitText`, which lowers the font size if they are too wide.
 */
#include "game/ui/GameLabelMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/Button.h"

namespace shoalkin {

namespace {

constexpr const char* kGameFont = "fonts/BMJUA_ttf.ttf";
constexpr float kKoreanExtraLineHeight = 10.f;
constexpr float kTitleShareOfButton = 0.8f;
constexpr Vec2 kTitleLift{0.f, 3.f};

// The game's own font covers English and Korean only.
std::string languageFont() {
    const bool covered = GameLabelMgr::fnCheckSameLanguage("en") || GameLabelMgr::fnCheckSameLanguage("ko");
    return covered ? kGameFont : "";
}

bool needsKoreanSpacing(std::string_view text) {
    // Korean letters are made of bytes from 128 up in UTF-8. The byte is taken as unsigned because
    // a plain char may be signed, and would then never reach 128.
    const bool nonAscii = std::ranges::any_of(text, [](unsigned char byte) { return byte >= 128; });
    // The search starts at the second character, so a line break at the very start does not count
    // as a second line.
    return GameLabelMgr::fnCheckSameLanguage("ko") && nonAscii && text.find('\n', 1) != std::string_view::npos;
}

TextStyle styleOf(float size, Color color, const LabelOptions& options) {
    TextStyle style;
    style.font = options.systemFont ? "" : languageFont();
    style.size = size;
    style.color = color;
    style.box = options.box;
    style.horizontal = options.horizontal;
    style.vertical = options.vertical;
    return style;
}

}  // namespace

Ref<Label> GameLabelMgr::fnLabelCreate(std::string_view text, float size, const LabelOptions& options) {
    const Ref<Label> label = make<Label>(text, styleOf(size, kDefaultTextColor, options));
    if (!options.systemFont && needsKoreanSpacing(text))
        label->setLineHeight(label->lineHeight() + kKoreanExtraLineHeight);
    return label;
}

void GameLabelMgr::fnCreateOutLine(Label* label, Color outline, int width, Color shadow, Vec2 shadowOffset) {
    if (!label) return;
    label->setOutline(outline, static_cast<float>(width));
    label->setShadow(shadow, shadowOffset);
}

void GameLabelMgr::fnFontName(Button* button, std::string_view title, int size, Color color) {
    if (!button || title.empty()) return;
    const auto fontSize = static_cast<float>(size);
    Label& label = button->setTitle(title, styleOf(fontSize, color, {}));
    // A button 200 wide leaves 160 for its title.
    fitText(label, title, fontSize, button->width() * kTitleShareOfButton);
    label.setPosition(button->contentSize().centre() + kTitleLift);
}

void fitText(Label& label, std::string_view text, float size, float maxWidth) {
    label.setText(text);
    label.setFontSize(size);
    // The width has to be read after text and size are set. A text 200 wide at size 30 with room
    // for 160 gets 30 * 160 / 200 = 24; rounding down keeps it from growing past the limit. Each
    // call starts again from `size`, so a shorter text later regains the full size. A limit of 0
    // or less turns the fitting off.
    if (maxWidth > 0.f && label.width() > maxWidth) label.setFontSize(std::floor(size * maxWidth / label.width()));
}

}  // namespace shoalkin
