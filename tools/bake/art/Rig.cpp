/*
 * Walks a nested element depth first and lists its bones, slots and animations flat. A bone is
 * added before its content is read, so a parent's index is smaller than its child's. The result
 * points into the element, which must outlive it.
 */
#include "tools/bake/art/Rig.h"

#include <algorithm>

namespace bake {
namespace {

int addBone(Rig& rig, const Element& element, int enclosing) {
    element.allowOnly({"name", "at", "parent", "alpha", "z"});
    const std::string& name = element.require("name");
    if (std::ranges::count(rig.bones, name, &Rig::Bone::name) > 0)
        element.fail("there is already a bone '" + name + "'");
    // A parent given by name must already have been read. Without 'at' a bone takes its parent's
    // position unchanged, since positions are not relative to the parent.
    const int parent = element.find("parent") ? rig.boneIndex(element.require("parent"), element) : enclosing;
    const std::vector<double> at =
        element.find("at") ? element.numbers("at", 2) : std::vector{rig.bones[parent].x, rig.bones[parent].y};
    rig.bones.push_back({name, parent, at[0], at[1], element.numberOr("alpha", 1)});
    return static_cast<int>(rig.bones.size()) - 1;
}

void readChildren(Rig& rig, const Element& parent, int bone, double z) {
    // Neighbouring shapes share a slot. A bone or slot between them ends the run, since the last
    // slot in the list may now be one of its own; an animation adds none and leaves the run open.
    bool inRun = false;
    for (const Element& child : parent.children) {
        if (child.name == "animation") {
            rig.animations.push_back(&child);
        } else if (child.name == "bone") {
            readChildren(rig, child, addBone(rig, child, bone), child.numberOr("z", z));
            inRun = false;
        } else if (child.name == "slot") {
            child.allowOnly({"bend", "blend", "box", "z"});
            readChildren(rig, child, bone, child.numberOr("z", z));
            inRun = false;
        } else {
            if (!inRun) rig.slots.push_back({&parent, bone, z});
            inRun = true;
            rig.slots.back().drawing.push_back(&child);
        }
    }
}

}  // namespace

Rig Rig::read(const Element& artwork) {
    Rig rig{.bones = {{"root"}}};
    readChildren(rig, artwork, 0, 0);
    // Stable, so that slots of equal z keep the order they were written in.
    std::ranges::stable_sort(rig.slots, {}, &Slot::z);
    return rig;
}

int Rig::boneIndex(const std::string& name, const Element& user) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) user.fail("there is no bone '" + name + "'");
    return static_cast<int>(found - bones.begin());
}

bool Rig::isHidden(int bone) const {
    // The recursion ends above the root, whose parent is -1.
    return bone >= 0 && (bones[bone].alpha == 0 || isHidden(bones[bone].parent));
}

void collectDefinitions(const Element& parent, Definitions& definitions) {
    for (const Element& child : parent.children) {
        // A later element with the same id replaces the earlier one.
        if (const std::string* id = child.find("id")) definitions.insert_or_assign(*id, child);
        collectDefinitions(child, definitions);
    }
}

}  // namespace bake
