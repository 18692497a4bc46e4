/*
 * Turns one particles element into the text of a property list and, if it has a picture inside,
 * the picture to draw for it. The defaults are merged into a copy of the element, the file and
 * texture names are settled, and then each attribute goes through addEntry, where the tables of
 * names decide which entries it gives. An attribute that no table or branch knows is an error.
 */
#include "tools/bake/particles/ParticleSource.h"

#include <algorithm>

#include <fmt/core.h>

#include "tools/bake/base/PropertyList.h"
#include "tools/bake/base/Strings.h"
#include "tools/bake/template/Colour.h"

namespace bake {
namespace {

constexpr std::string_view kPlain[] = {"duration",     "count",   "rate",  "drag",  "color-spread",
                                       "alpha-spread", "fade-in", "align", "follow"};
constexpr std::string_view kVarying[] = {"life",       "angle", "speed", "radial",   "tangential", "radius",
                                         "end-radius", "orbit", "size",  "end-size", "spin",       "end-spin"};
constexpr std::string_view kPairs[] = {"offset", "spread", "gravity"};
constexpr std::string_view kColours[] = {"color", "end-color"};
// Accepted without an entry of their own; without this table they would end at the error for
// unknown attributes.
constexpr std::string_view kReadElsewhere[] = {"file", "texture", "shown", "on"};

bool isOneOf(const auto& names, std::string_view name) {
    return std::ranges::count(names, name) > 0;
}

void addEntry(PropertyList& list, const Element& element, const std::string& name, const std::string& value) {
    if (isOneOf(kPlain, name)) {
        list.addReal(name, toNumber(value));
    } else if (isOneOf(kVarying, name)) {
        // A value such as 2~0.5 for life gives life 2 and life-spread 0.5. Without a tilde the
        // whole value is the number and no spread is written.
        const size_t tilde = value.find('~');
        list.addReal(name, toNumber(value.substr(0, tilde)));
        if (tilde != value.npos) list.addReal(name + "-spread", toNumber(value.substr(tilde + 1)));
    } else if (isOneOf(kPairs, name)) {
        const std::vector<double> pair = element.numbers(name, 2);
        list.addReal(name + "-x", pair[0]).addReal(name + "-y", pair[1]);
    } else if (isOneOf(kColours, name)) {
        const Colour colour = Colour::parse(value);
        list.addReal(name + "-red", colour.r).addReal(name + "-green", colour.g);
        list.addReal(name + "-blue", colour.b).addReal(name + "-alpha", colour.a);
    } else if (name == "blend") {
        if (value != "add" && value != "normal") throw ValueError("it is normal or add");
        // The flag is written as a number: 1 for add, 0 for normal.
        list.addReal("additive", value == "add");
    } else if (!isOneOf(kReadElsewhere, name)) {
        throw ValueError("<particles> has no such attribute");
    }
}

std::optional<Picture> inlinePicture(const Element& particles, const std::string& stem,
                                     const std::vector<Element::Attribute>& defaults, const Definitions& definitions) {
    if (particles.children.empty()) return std::nullopt;
    // A copy, so that what the picture inherits does not show up in the particles element.
    Element picture = particles.children[0];
    if (particles.children.size() > 1 || picture.name != "picture") particles.fail("<particles> holds one <picture>");
    // This has to come before the inheriting, which brings in a sheet attribute that is not among
    // the allowed names.
    picture.allowOnly({"size", "file", "origin", "view"});
    picture.inherit({{"file", stem}, {"sheet", ""}});
    picture.inherit(defaults);
    return Picture::read(picture, definitions);
}

}  // namespace

ParticleSource ParticleSource::read(const Element& given, const std::vector<Element::Attribute>& defaults,
                                    const Definitions& definitions) {
    Element element = given;
    for (const Element::Attribute& shared : defaults) {
        // Here size means the size of a particle, so a shared picture size would end up in the
        // property list as one. A sheet or origin would be refused by addEntry.
        if (shared.name != "size" && shared.name != "sheet" && shared.name != "origin") element.inherit({shared});
    }
    const std::string stem = withoutSuffix(element.require("file"), ".plist");
    ParticleSource source{stem + ".plist", element.place, Presentation::read(element)};
    source.picture = inlinePicture(element, stem, defaults, definitions);
    source.texture = source.picture ? source.picture->file : withoutSuffix(element.require("texture"), ".png") + ".png";
    // These two calls only check that the attributes are there; their values are read in the loop
    // below.
    element.require("count");
    element.require("size");

    PropertyList list;
    list.addText("texture", source.texture);
    for (const auto& [name, value] : element.attributes) {
        try {
            addEntry(list, element, name, value);
        } catch (const ValueError& error) {
            // The inner error does not say which attribute it is about, so the name is put in
            // front, as in: in 'blend': it is normal or add.
            element.fail(fmt::format("in '{}': {}", name, error.what()));
        }
    }
    source.propertyList = list.document();
    return source;
}

}  // namespace bake
