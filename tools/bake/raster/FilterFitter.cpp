/*
 * Replaces very large filter regions by ones that fit each element that uses them. The constructor
 * indexes the elements by id and collects the users of such filters. Then a second document, the
 * sample sheet, is rendered to measure each user without its filter, reachOf works out how far the
 * effects may spread, and confine gives the user its own copy of the filter. The order matters,
 * because confine changes the references that the earlier steps follow.
 */
#include "tools/bake/raster/FilterFitter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "tools/bake/base/Strings.h"
#include "tools/bake/raster/SvgDocument.h"

namespace bake {
namespace {

using pugi::xml_node;

// A filter in user space that is at least this wide counts as boundless; narrower ones are left as
// they are.
constexpr double kBoundlessWidth = 2000;
// For smoothed edges, and for strokes that a shape inherits only where it is used.
constexpr double kSlack = 12;
// Ends the recursion in reachOf when references form a circle.
constexpr int kDeepestNesting = 64;

// The attributes by which a filter primitive carries colour away from the shape, and how far for each unit.
constexpr std::pair<const char*, double> kSpreads[] = {
    {"stdDeviation", 3}, {"dx", 1}, {"dy", 1}, {"radius", 1}, {"scale", 1}};

// Signs are dropped, so an offset of -6 counts as 6. Words that are not numbers, and missing
// attributes, count as 0.
double largestNumber(std::string_view text) {
    double largest = 0;
    for (const std::string& word : splitWords(text))
        largest = std::max(largest, std::abs(parseNumber(word).value_or(0)));
    return largest;
}

// At most how much a transform enlarges.
double magnification(std::string_view transform) {
    // For translate(40) scale(2) the steps are cut at the closing brackets; the first is passed
    // over and the second gives 2. A matrix counts with its largest entry, its offsets included.
    double factor = 1;
    for (const std::string& step : split(transform, ')')) {
        const std::string_view name = trim(step).substr(0, 4);
        if (name == "scal" || name == "matr") factor *= largestNumber(step.substr(step.find('(') + 1));
    }
    return factor;
}

template <class Visit>
void forEachElement(xml_node parent, const Visit& visit) {
    for (const xml_node child : parent.children()) {
        visit(child);
        forEachElement(child, visit);
    }
}

// Written without indentation, since added white space could change how text is laid out. For the
// same reason the parser is told to keep text that is only white space.
std::string textOf(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(text).str();
}

class FilterFitter {
public:
    explicit FilterFitter(const std::string& svg) {
        document_.load_buffer(svg.data(), svg.size(), pugi::parse_default | pugi::parse_ws_pcdata);
        forEachElement(document_, [&](xml_node element) { byId_.emplace(element.attribute("id").value(), element); });
        // Elements without an id were all filed under the empty name. With that entry gone, an
        // element without a filter attribute finds no filter.
        byId_.erase("");
        // A second pass, because a filter may stand after the element that uses it.
        forEachElement(document_, [&](xml_node element) {
            const xml_node filter = filterOf(element);
            const bool inUserSpace = filter.attribute("filterUnits").value() == std::string_view("userSpaceOnUse");
            if (inUserSpace && filter.attribute("width").as_double() >= kBoundlessWidth) users_.push_back(element);
        });
    }

    bool hasWork() const { return !users_.empty(); }

    std::string fitted() {
        const SvgDocument samples = sampleSheet();
        std::vector<double> margins;
        // All margins are taken before the first confine. That points a user at a new filter which
        // byId_ does not know, so an element around it would no longer count its reach.
        for (const xml_node user : users_) margins.push_back(reachOf(user, 0) + kSlack);
        for (size_t i = 0; i < users_.size(); ++i) {
            // A user without ink keeps its old filter.
            if (const auto ink = samples.inkOf(fmt::format("sample-{}", i))) confine(i, *ink, margins[i]);
        }
        return textOf(document_);
    }

private:
    xml_node find(std::string_view reference) const {
        // Both #glow and url(#glow) give glow. Without a hash sign, find returns npos, which plus
        // one is 0, so the text is taken from its start.
        const std::string_view id = reference.substr(reference.find('#') + 1);
        const auto found = byId_.find(std::string(id.substr(0, id.find(')'))));
        return found == byId_.end() ? xml_node() : found->second;
    }

    xml_node filterOf(xml_node element) const { return find(element.attribute("filter").value()); }

    // How far beyond its shapes an element may paint, in its own units, through its filter and those inside it.
    double reachOf(xml_node element, int depth) const {
        if (!element || depth > kDeepestNesting) return 0;
        const auto reachOfInner = [&](xml_node inner) {
            return reachOf(inner, depth + 1) * magnification(inner.attribute("transform").value());
        };
        double reach = std::max(reachOfInner(find(element.attribute("href").value())),
                                reachOfInner(find(element.attribute("xlink:href").value())));
        // Children paint side by side, so the farthest one counts, while the primitives of a
        // filter may feed one another, so theirs add up. A child that reaches 6 under scale(2)
        // gives 12; an own blur with stdDeviation 2 adds 3 * 2, which makes 18.
        for (const xml_node child : element.children()) reach = std::max(reach, reachOfInner(child));
        for (const xml_node primitive : filterOf(element).children()) {
            for (const auto& [name, factor] : kSpreads)
                reach += factor * largestNumber(primitive.attribute(name).value());
        }
        return reach;
    }

    // A document that holds each filtered element once more, unfiltered and in its own space, for measuring.
    SvgDocument sampleSheet() const {
        pugi::xml_document sheet;
        sheet.reset(document_);
        xml_node root = sheet.document_element();
        // Without the viewBox, and with its width and height as the size, one unit of the sheet is
        // one unit of the drawing. The viewBox must hold four numbers, or at() throws.
        const std::vector<double> view = toNumbers(root.attribute("viewBox").value());
        root.remove_attribute("viewBox");
        root.attribute("width") = view.at(2);
        root.attribute("height") = view.at(3);
        for (size_t i = 0; i < users_.size(); ++i) {
            xml_node frame = root.append_child("g");
            frame.append_attribute("id") = fmt::format("sample-{}", i).c_str();
            // The sample leaves its ancestors, so what it inherited from them goes on the frame,
            // where the element's own attributes still take precedence.
            inheritStyle(frame, users_[i]);
            xml_node sample = frame.append_copy(users_[i]);
            // These take effect after the filter.
            for (const char* name : {"transform", "clip-path", "mask"}) sample.remove_attribute(name);
        }
        // Done last so that the copies lose their filters too, also those on elements inside them.
        forEachElement(sheet, [](xml_node element) { element.remove_attribute("filter"); });
        return {textOf(sheet), view[2], view[3]};
    }

    static void inheritStyle(xml_node frame, xml_node element) {
        // Goes from the nearest ancestor outward and keeps what is already set, so the nearest
        // value wins, as in SVG itself.
        for (xml_node ancestor = element.parent(); ancestor; ancestor = ancestor.parent()) {
            for (const pugi::xml_attribute attribute : ancestor.attributes()) {
                const std::string_view name = attribute.name();
                const bool shapes = name.starts_with("stroke") || name.starts_with("font") ||
                                    name.starts_with("text") || name.ends_with("spacing");
                if (shapes && !frame.attribute(attribute.name())) frame.append_copy(attribute);
            }
        }
    }

    void confine(size_t user, const RsvgRectangle& ink, double margin) {
        const std::string id = fmt::format("fitted-{}", user);
        // A copy, because several elements may share the filter and each needs another region.
        xml_node filter = document_.document_element().append_copy(filterOf(users_[user]));
        filter.attribute("id") = id.c_str();
        // Ink from x 10 with width 40 and a margin of 30 gives x -20 and width 100, so the region
        // ends at 80.
        for (const auto& [name, value] : {std::pair{"x", ink.x - margin},
                                          {"y", ink.y - margin},
                                          {"width", ink.width + 2 * margin},
                                          {"height", ink.height + 2 * margin}}) {
            filter.remove_attribute(name);
            filter.append_attribute(name) = value;
        }
        users_[user].attribute("filter") = fmt::format("url(#{})", id).c_str();
    }

    // The nodes in byId_ and users_ are only handles into this document.
    pugi::xml_document document_;
    std::map<std::string, xml_node> byId_;
    std::vector<xml_node> users_;
};

}  // namespace

std::string fitFilterRegions(const std::string& svg) {
    FilterFitter fitter(svg);
    return fitter.hasWork() ? fitter.fitted() : svg;
}

}  // namespace bake
