/*
 * Gives art files their colour and gradient functions, which colourFunctions hands out as one
 * table of names, argument limits and C++ functions. Colours pass between calls as text, so a
 * function parses its arguments into a Colour, works on that and writes text again. The gradient
 * functions build an element instead, store it in the shared FunctionState and return a url(#id)
 * that refers to it.
 */
#include <cmath>
#include <numbers>

#include "tools/bake/base/Strings.h"
#include "tools/bake/template/Colour.h"
#include "tools/bake/template/Functions.h"

namespace bake {
namespace {

Colour colourOf(const Value& value) {
    return Colour::parse(value.text());
}

// The method is a template argument, so each instance is a plain function that fits in the table.
template <Colour (Colour::*Derive)(double) const>
Value derived(Arguments a, FunctionState&) {
    return (colourOf(a[0]).*Derive)(a[1].number()).text();
}

Value mix(Arguments a, FunctionState&) {
    return colourOf(a[0]).mixed(colourOf(a[1]), a.size() > 2 ? a[2].number() : 0.5).text();
}

Value withAlpha(Arguments a, FunctionState&) {
    // The given alpha replaces the colour's own and does not scale it.
    Colour colour = colourOf(a[0]);
    colour.a = a[1].number();
    return colour.text();
}

Value hsl(Arguments a, FunctionState&) {
    return Colour::fromHsl(a[0].number(), a[1].number(), a[2].number()).text();
}

// Makes the pair that paint takes apart again: item 0 is the colour, item 1 the offset.
Value stop(Arguments a, FunctionState&) {
    return Value::list({a[0], a[1]});
}

// Adds the stops, and files the gradient under an id made from its looks, so that equal gradients are one.
Value paint(Element gradient, Arguments stops, FunctionState& state) {
    // This also keeps the division by stops.size() - 1 below from being by zero.
    if (stops.size() < 2) throw ValueError("a gradient needs two colours");
    std::string looks;
    // The names go in too, so x1 and cx keep linear and radial gradients apart.
    for (const Element::Attribute& attribute : gradient.attributes) looks += attribute.name + attribute.value;
    for (size_t i = 0; i < stops.size(); ++i) {
        const std::vector<Value> given = stops[i].items();
        if (given.empty()) throw ValueError("a gradient's colour is empty");
        // Three stops without offsets land at 0, 0.5 and 1.
        const double evenOffset = static_cast<double>(i) / static_cast<double>(stops.size() - 1);
        const std::string offset = formatNumber(given.size() > 1 ? given[1].number() : evenOffset);
        const std::string colour = colourOf(given[0]).text();
        gradient.children.push_back({"stop", {{"offset", offset}, {"stop-color", colour}}});
        looks += " " + offset + colour;
    }
    const std::string id = "paint" + digest(looks);
    gradient.attributes.push_back({"id", id});
    state.gradients.emplace(id, std::move(gradient));
    return "url(#" + id + ")";
}

// The angle may be left out, and is then 90, which runs from (0.5, 0) to (0.5, 1). At 45 the reach
// is about 0.707, so the line runs from (0, 0) to (1, 1).
Value linear(Arguments a, FunctionState& state) {
    const auto degrees = a[0].maybeNumber();
    const double angle = degrees.value_or(90) * std::numbers::pi / 180;
    // Long enough for the end colours to reach the box's corners.
    const double reach = (std::abs(std::cos(angle)) + std::abs(std::sin(angle))) / 2;
    const double dx = std::cos(angle) * reach;
    const double dy = std::sin(angle) * reach;
    return paint({"linearGradient",
                  {{"x1", formatNumber(0.5 - dx)},
                   {"y1", formatNumber(0.5 - dy)},
                   {"x2", formatNumber(0.5 + dx)},
                   {"y2", formatNumber(0.5 + dy)}}},
                 a.subspan(degrees ? 1 : 0), state);
}

Value radial(Arguments a, FunctionState& state) {
    // Three numbers for the circle must leave something over for the stops.
    if (a.size() > 3 && a[0].maybeNumber()) {
        return paint({"radialGradient", {{"cx", a[0].text()}, {"cy", a[1].text()}, {"r", a[2].text()}}}, a.subspan(3),
                     state);
    }
    return paint({"radialGradient", {{"cx", ".36"}, {"cy", ".3"}, {"r", ".78"}}}, a, state);
}

constexpr Function kFunctions[] = {
    {"mix", 2, 3, mix},
    {"lighten", 2, 2, derived<&Colour::lightened>},
    {"darken", 2, 2, derived<&Colour::darkened>},
    {"saturate", 2, 2, derived<&Colour::saturated>},
    {"spin", 2, 2, derived<&Colour::spun>},
    {"alpha", 2, 2, withAlpha},
    {"hsl", 3, 3, hsl},
    {"stop", 2, 2, stop},
    {"linear", 2, Function::kMany, linear},
    {"radial", 2, Function::kMany, radial},
};

}  // namespace

std::span<const Function> colourFunctions() {
    return kFunctions;
}

}  // namespace bake
