/*
 * Turns expanded elements into one SVG document. The shapes are written first, and on the way the
 * writer notes which ids they define and which they refer to. Only then are the definitions
 * completed: wanted ones are written in turn, which may ask for more, until none is missing.
 * Filters and clip paths made from shorthands join the same definitions. Each document needs a
 * fresh writer, as this state is never reset.
 */
#include "tools/bake/art/SvgWriter.h"

#include <set>

#include <fmt/core.h>

#include "tools/bake/base/Strings.h"

namespace bake {
namespace {

constexpr int kLargestPicture = 4096;

// SVG applies the last step first, so a shape goes through its own transform, is scaled, turned
// and then moved, whatever the order of its attributes. With at '10 20' and rotate '45' the result
// is 'translate(10 20) rotate(45)'.
std::string transformOf(const Element& element) {
    std::string transform;
    if (element.find("at")) {
        const std::vector<double> at = element.numbers("at", 2);
        transform += fmt::format("translate({} {})", at[0], at[1]);
    }
    for (const char* step : {"rotate", "scale"}) {
        if (!element.find(step)) continue;
        // The result is dropped: the call is there to refuse text that is not numbers. The value
        // goes in as written, so 'rotate' may also give a centre, as in SVG.
        element.numbers(step);
        transform += fmt::format(" {}({})", step, element.require(step));
    }
    if (const std::string* own = element.find("transform")) transform += " " + *own;
    return std::string(trim(transform));
}

class SvgWriter {
public:
    explicit SvgWriter(const Definitions& shared) : shared_(shared) {}

    void write(const Element& element, std::string& out) {
        if (element.isText()) {
            out += escapeXml(element.text);
            return;
        }
        // Pictures are flattened before they get here but shared definitions are not, so a rig
        // inside a definition is refused at this point.
        if (element.name == "bone" || element.name == "slot" || element.name == "animation") {
            element.fail(fmt::format("<{}> cannot stand inside an SVG element or a placed part", element.name));
        }
        if (element.name == "picture" || element.name == "skeleton") element.fail("pictures and skeletons do not nest");
        const std::string name = element.name == "clip" ? "g" : element.name;
        out += "<" + name;
        writeAttributes(element, out);
        out += ">";
        for (const Element& child : element.children) write(child, out);
        out += "</" + name + ">";
    }

    // Writing a definition may call for further ones.
    std::string finishDefinitions() {
        // Goes by index and copies the entry, because write() may add to `wanted_` and move its
        // storage.
        for (size_t i = 0; i < wanted_.size(); ++i) {
            const auto [id, user] = wanted_[i];
            // Writing a definition marks its id, so two that refer to each other do not loop.
            if (defined_.contains(id)) continue;
            const auto found = shared_.find(id);
            if (found == shared_.end()) user->fail(fmt::format("nothing has the id '{}'", id));
            // Built apart from `definitions_`, since write() may append a filter or clip path
            // there, which would otherwise land in the middle of this element's tag.
            std::string text;
            write(found->second, text);
            definitions_ += text;
        }
        return definitions_;
    }

private:
    void writeAttributes(const Element& element, std::string& out) {
        // Filter primitives have a `scale` of their own.
        const bool placeable = !element.name.starts_with("fe");
        for (const auto& [name, value] : element.attributes) {
            // Held back, to be joined into a single transform attribute after the loop.
            if (placeable && (name == "at" || name == "rotate" || name == "scale" || name == "transform")) continue;
            if (name == "blur") {
                if (element.numbers("blur")[0] > 0) out += fmt::format(" filter=\"url(#{})\"", blurFilter(value));
            } else if (name == "d" && element.name == "clip") {
                out += fmt::format(" clip-path=\"url(#{})\"", clipPath(value));
            } else {
                out += fmt::format(" {}=\"{}\"", name, escapeXml(value));
                noteIds(element, name, value);
            }
        }
        if (!placeable) return;
        if (const std::string transform = transformOf(element); !transform.empty()) {
            out += fmt::format(" transform=\"{}\"", escapeXml(transform));
        }
    }

    void noteIds(const Element& element, const std::string& name, const std::string& value) {
        if (name == "id") defined_.insert(value);
        // Matches both 'href' and 'xlink:href'.
        if (name.ends_with("href") && value.starts_with('#')) wanted_.emplace_back(value.substr(1), &element);
        constexpr std::string_view kOpening = "url(#";
        // One value may hold several references: 'url(#a) url(#b)' asks for a and b.
        for (size_t at = 0; (at = value.find(kOpening, at)) != value.npos;) {
            at += kOpening.size();
            wanted_.emplace_back(value.substr(at, value.find(')', at) - at), &element);
        }
    }

    // The region is boundless, since one taken from the shape's box would cut the blur of thin shapes off.
    std::string blurFilter(const std::string& radius) {
        // SVG filters work in linear RGB by default, which would change how the blurred colours
        // mix.
        return define("filter",
                      "filterUnits=\"userSpaceOnUse\" x=\"-8192\" y=\"-8192\" width=\"16384\" height=\"16384\" "
                      "color-interpolation-filters=\"sRGB\"",
                      fmt::format("<feGaussianBlur stdDeviation=\"{}\"/>", radius));
    }

    std::string clipPath(const std::string& path) {
        return define("clipPath", "", fmt::format("<path d=\"{}\"/>", escapeXml(path)));
    }

    std::string define(std::string_view name, std::string_view attributes, const std::string& content) {
        // The id comes from the content, so shapes with the same blur or clip path share one
        // definition. The attributes are not in the digest, so they must stay fixed for each name.
        const std::string id = fmt::format("{}{}", name, digest(content));
        if (defined_.insert(id).second) {
            definitions_ += fmt::format("<{0} id=\"{1}\" {2}>{3}</{0}>", name, id, attributes, content);
        }
        return id;
    }

    const Definitions& shared_;
    std::vector<std::pair<std::string, const Element*>> wanted_;
    std::set<std::string> defined_;
    std::string definitions_;
};

}  // namespace

Box Box::read(const Element& element, std::string_view attribute) {
    const std::vector<double> numbers = element.numbers(attribute, 4);
    if (numbers[2] <= 0 || numbers[3] <= 0) element.fail(fmt::format("'{}' is x, y, width and height", attribute));
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Drawing writeSvg(std::span<const Element* const> elements, const Canvas& canvas, const Definitions& definitions,
                 const Place& place) {
    if (std::min(canvas.width, canvas.height) < 1 || std::max(canvas.width, canvas.height) > kLargestPicture) {
        throw SourceError(place, fmt::format("a picture is from 1 to {} pixels either way", kLargestPicture));
    }
    SvgWriter writer(definitions);
    std::string body;
    // Must come before finishDefinitions(), which works from the references noted here.
    for (const Element* element : elements) writer.write(*element, body);
    const Box& view = canvas.view;
    return {fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                        "width=\"{}\" height=\"{}\" viewBox=\"{} {} {} {}\"><defs>{}</defs>{}</svg>",
                        canvas.width, canvas.height, view.x, view.y, view.width, view.height,
                        writer.finishDefinitions(), body),
            canvas.width, canvas.height, place};
}

}  // namespace bake
