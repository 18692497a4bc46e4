/*
 * Puts a theme's fixed decorations into the scene and keeps track of which ones are shown.
 * attachTo() creates a picture for each row that names the given parent file and keeps a reference
 * to it in the row's `sprite`. reveal() and removePictures() later reach the pictures through that
 * reference. The shown state lives both in the row and in the settings, so it outlasts the
 * pictures and the run.
 */
#include "game/core/data/ThemeFixedDecor.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/services/Settings.h"
#include "game/core/data/DataPorts.h"

namespace shoalkin {
namespace {

using Decor = tagTHEMEFIXINGDECO;

constexpr int kDecorZ = 2;
constexpr int kBubbleCount = 6;
constexpr Vec2 kBubbleColumnPosition{47.f, 104.f};
constexpr Size kBubbleColumnSize{11.f, 900.f};

// parseDecor() and reveal() must agree on this key, or a revealed decoration would be hidden again
// when the table is next read.
std::string shownKey(int index) {
    return stringf("themefixingdeco_%d", index);
}

Decor parseDecor(const CsvRow& row) {
    const int index = row.integer("index");
    return {.themeIndex = row.integer("theme_index"),
            .index = index,
            .sprite = nullptr,
            .anchor = {row.real("anchor_x"), row.real("anchor_y")},
            .position = {row.real("pos_x"), row.real("pos_y")},
            .parentFileName = row.text("parent_FileName"),
            .fileName = row.text("FileName"),
            .iconFileName = row.text("icoFileName"),
            .attendanceScaleFix = row.real("AttendanceScaleFix"),
            .attendancePosFix = row.real("AttendancePosFix"),
            .shown = settings().getBool(shownKey(index)),
            .dpi = row.integer("DPI") == 1};
}

// Null for a decoration that does not bubble.
const char* bubbleFrameOf(const Decor& decor) {
    switch (decor.index) {
        case 1: return "theme_bubble2.png";
        case 4: return "02_theme_bubble2.png";
        default: return nullptr;
    }
}

// The bubbles hang in a column below the picture's own node, so they leave the scene together with
// it.
void addBubbles(Node& picture, const char* frame) {
    const Ref<Node> column = make<Node>();
    column->setAnchor({0.f, 0.f});
    column->setPosition(kBubbleColumnPosition);
    column->setContentSize(kBubbleColumnSize);
    picture.addChild(column);

    for (int i = 0; i < kBubbleCount; ++i) {
        const Ref<Node> bubble = port<ThemeDecorArt>().createPicture(frame);
        // Stops at the first bubble that cannot be created; those already added stay.
        if (!bubble) return;
        bubble->setAnchor({0.5f, 0.5f});
        column->addChild(bubble);
        port<ThemeDecorArt>().startRisingBubble(*bubble);
    }
}

void attach(Decor& decor, Node& parent) {
    const Ref<Node> picture = port<ThemeDecorArt>().createPicture(decor.fileName);
    // Stored before the null test, so a failed creation leaves `sprite` null rather than pointing
    // at an earlier picture.
    decor.sprite = picture;
    if (!picture) return;

    // Only rows with the DPI flag are shifted down by the port's offset; the others keep their
    // position unchanged.
    const Vec2 lowering{0.f, decor.dpi ? port<ThemeDecorArt>().densityOffset() : 0.f};
    picture->setAnchor(decor.anchor);
    picture->setPosition(parent.contentSize().at(decor.position.x, decor.position.y) - lowering);
    // A hidden decoration is still created and attached, so reveal() only has to make it visible.
    picture->setVisible(decor.shown);
    if (const char* frame = bubbleFrameOf(decor)) addBubbles(*picture, frame);
    parent.addChild(picture, kDecorZ);
}

}  // namespace

ThemeFixedDecor::ThemeFixedDecor() : table_("data/aquarium_theme_deco.csv", parseDecor) {}

Decor* ThemeFixedDecor::find(int index) {
    return findRow(table_.rows(), &Decor::index, index);
}

void ThemeFixedDecor::attachTo(Node& parent, std::string_view parentFileName) {
    // Without this test an empty name would match each row whose parent column is empty.
    if (parentFileName.empty()) return;
    for (Decor& decor : table_.rows()) {
        if (decor.parentFileName == parentFileName) attach(decor, parent);
    }
}

void ThemeFixedDecor::reveal(int index) {
    Decor* decor = findRow(table_.loaded(), &Decor::index, index);
    // An index without a loaded row, or a decoration already shown, leaves the settings untouched.
    if (!decor || decor->shown) return;
    decor->shown = true;
    // There may be no picture at the moment; the flag set above then makes the next attach() show
    // it.
    if (decor->sprite) decor->sprite->setVisible(true);
    settings().setBool(shownKey(index), true);
    settings().flush();
}

void ThemeFixedDecor::removePictures() {
    // Pictures exist only for rows already read, so loaded() is enough and no file is opened.
    for (Decor& decor : table_.loaded()) {
        if (decor.sprite) decor.sprite->removeFromParent();
        // Dropping the reference lets the picture go and keeps reveal() from acting on one that
        // has left the scene.
        decor.sprite.reset();
    }
}

}  // namespace shoalkin
