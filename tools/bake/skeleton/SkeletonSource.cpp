/*
 * Reads a skeleton element into checked data that is ready to bake. read() builds the rig first,
 * because slots and animations name bones that the rig turns into indexes. Each slot is then
 * written as SVG on a canvas fitted to its box, and each animation is read against the same rig.
 */
#include "tools/bake/skeleton/SkeletonSource.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/base/Strings.h"

namespace bake {
namespace {

// Grown to whole pixels counted from the origin, so that pieces with different boxes still line up.
Canvas canvasAround(const Box& box, double pixelsPerUnit) {
    // At 2 pixels a unit, a box from 1.25 to 3.25 covers pixels 2.5 to 6.5 and grows to 2 to 7.
    // That makes 5 pixels, and a view that starts at 1 and is 2.5 wide.
    const double left = std::floor(box.x * pixelsPerUnit);
    const double top = std::floor(box.y * pixelsPerUnit);
    const double width = std::ceil((box.x + box.width) * pixelsPerUnit) - left;
    const double height = std::ceil((box.y + box.height) * pixelsPerUnit) - top;
    return {static_cast<int>(width),
            static_cast<int>(height),
            {left / pixelsPerUnit, top / pixelsPerUnit, width / pixelsPerUnit, height / pixelsPerUnit}};
}

std::vector<int> bonesOf(const Rig::Slot& slot, const Rig& rig) {
    std::vector<int> chain;
    for (const std::string& name : splitWords(slot.source->textOr("bend", ""))) {
        chain.push_back(rig.boneIndex(name, *slot.source));
    }
    // Without 'bend' the slot follows its own bone, so the list is never empty.
    return chain.empty() ? std::vector{slot.bone} : chain;
}

bool isAdditive(const Element& slot) {
    const std::string blend = slot.textOr("blend", "normal");
    if (blend != "normal" && blend != "add") slot.fail("'blend' is normal or add");
    return blend == "add";
}

}  // namespace

SkeletonSource SkeletonSource::read(const Element& element, const Definitions& definitions) {
    const Rig rig = Rig::read(element);
    // These values fill the members in the order the header declares them.
    SkeletonSource skeleton{withoutSuffix(element.require("file"), ".json"), element.place, Presentation::read(element),
                            element.numberOr("scale", 1), rig.bones};
    const double density = element.numberOr("density", 1);
    if (skeleton.scale <= 0 || density <= 0) element.fail("'scale' and 'density' are above 0");

    for (const Rig::Slot& slot : rig.slots) {
        const Box box = Box::read(slot.source->find("box") ? *slot.source : element, "box");
        // Density changes only the pixels: the baked rectangle comes from the view and the scale.
        const Canvas canvas = canvasAround(box, skeleton.scale * density);
        skeleton.slots.push_back({writeSvg(slot.drawing, canvas, definitions, slot.drawing.front()->place), canvas.view,
                                  bonesOf(slot, rig), isAdditive(*slot.source)});
    }
    for (const Element* animation : rig.animations) {
        if (std::ranges::count(skeleton.animations, animation->require("name"), &AnimationSource::name) > 0) {
            animation->fail("there is already an animation of this name");
        }
        skeleton.animations.push_back(AnimationSource::read(*animation, rig));
    }
    return skeleton;
}

}  // namespace bake
