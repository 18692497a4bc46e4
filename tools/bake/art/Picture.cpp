/*
 * Reads a picture element and writes its drawing as SVG at once. Any rig inside is first flattened
 * to its rest pose, then the canvas is worked out and the shapes are written onto it. File, sheet
 * and frame names come from the attributes, and the checks on them stand last because one needs
 * the size of the finished drawing.
 */
#include "tools/bake/art/Picture.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "tools/bake/art/Rig.h"
#include "tools/bake/art/SvgWriter.h"
#include "tools/bake/base/Strings.h"
#include "tools/bake/raster/Packer.h"

namespace bake {
namespace {

constexpr std::string_view kOpenWater = "#1FA3D6";

// An empty name stays empty, so that callers can still tell it was left out; 'a' and 'a.png' both
// give 'a.png'.
std::string pngName(const std::string& name) {
    return name.empty() ? name : withoutSuffix(name, ".png") + ".png";
}

Canvas canvasOf(const Element& element) {
    const std::vector<double> size = element.numbers("size", 2);
    const double width = std::round(size[0]);
    const double height = std::round(size[1]);
    Box view{0, 0, width, height};
    if (element.find("view")) {
        view = Box::read(element, "view");
    } else if (const std::string* origin = element.find("origin")) {
        const bool centred = *origin == "center" || *origin == "centre";
        const std::vector<double> at = centred ? std::vector{width / 2, height / 2} : element.numbers("origin", 2);
        // The origin is where the point 0,0 falls in the picture. A size of 100 by 60 with
        // 'center' gives the view -50 -30 100 60. A 'view' attribute, if there is one, wins over
        // it.
        view = {-at[0], -at[1], width, height};
    }
    return {static_cast<int>(width), static_cast<int>(height), view};
}

bool isRigPiece(const Element& element) {
    return element.name == "bone" || element.name == "slot" || element.name == "animation";
}

// Replaces a rig by its drawing at rest, wherever in the picture it has been placed.
Element flattened(const Element& element) {
    Element flat{element.name, element.attributes, {}, element.text, element.place};
    if (std::ranges::none_of(element.children, isRigPiece)) {
        for (const Element& child : element.children) flat.children.push_back(flattened(child));
        return flat;
    }
    // Only the shapes are kept, in the rig's order from back to front. Bone positions are not
    // added to them, and the attributes of bones and slots are dropped.
    const Rig rig = Rig::read(element);
    for (const Rig::Slot& slot : rig.slots) {
        if (rig.isHidden(slot.bone)) continue;
        for (const Element* shape : slot.drawing) flat.children.push_back(flattened(*shape));
    }
    return flat;
}

Drawing drawingOf(const Element& element, const Definitions& definitions) {
    const Element flat = flattened(element);
    std::vector<const Element*> shapes;
    // These point into `flat`, which must live until writeSvg returns.
    for (const Element& shape : flat.children) shapes.push_back(&shape);
    return writeSvg(shapes, canvasOf(element), definitions, element.place);
}

}  // namespace

Presentation Presentation::read(const Element& element) {
    return {element.numberOr("shown", 1), element.textOr("on", kOpenWater)};
}

Picture Picture::read(const Element& element, const Definitions& definitions) {
    const std::string file = pngName(element.textOr("file", ""));
    // Without a 'name' the frame takes that of the file: 'ui/ok' gives 'ok.png'.
    Picture picture{drawingOf(element, definitions), file, baseName(element.textOr("sheet", "")),
                    pngName(element.textOr("name", baseName(file))), Presentation::read(element)};
    if (picture.sheet.empty()) {
        if (file.empty()) element.fail("a picture needs a 'file' or a 'sheet'");
    } else if (picture.frame.empty()) {
        element.fail("a frame needs a 'name'");
    } else if (std::max(picture.drawing.width(), picture.drawing.height()) > kLargestFrame) {
        element.fail(fmt::format("a frame is at most {} pixels either way", kLargestFrame));
    }
    return picture;
}

}  // namespace bake
