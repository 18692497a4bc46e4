/*
 * Turns the XML text of a particle file into a ParticleDefinition. `parseParticles` walks the
 * pairs of the plist's dictionary, puts the texture's name aside and gathers the other values as
 * numbers by key. Only then do `readMotion` and `readLooks` look the numbers up, so the order of
 * the keys does not matter. A value that is not a number refuses the whole file, while an unknown
 * key with a number goes unnoticed.
 */
#include "engine/particles/ParticleFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include <pugixml.hpp>

namespace engine {
namespace {

constexpr float kLargestNumber = 1e6f;
constexpr float kMostParticles = 10000.f;

// The numbers of a particle file, by key.
class Numbers {
public:
    // False for text that is not wholly a number, such as "12px" or nothing at all; NaN fails the
    // last comparison too. A repeated key keeps its last value.
    bool add(const std::string& key, std::string_view digits) {
        float value = 0.f;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        values_[key] = value;
        return error == std::errc() && end == digits.data() + digits.size() && std::abs(value) <= kLargestNumber;
    }

    float number(const std::string& key, float fallback = 0.f) const {
        const auto found = values_.find(key);
        return found == values_.end() ? fallback : found->second;
    }

    Vec2 pair(const std::string& key) const { return {number(key + "-x"), number(key + "-y")}; }

    // The base key decides: "speed-spread" without "speed" is ignored, and "speed" alone has a
    // spread of 0.
    std::optional<Varying> varying(const std::string& key) const {
        if (!values_.contains(key)) return std::nullopt;
        return Varying{number(key), number(key + "-spread")};
    }

    // Red decides whether there is a colour; other channels left out count as 1. Clamping comes
    // before scaling, so 0.5 gives 128 and 1.7 gives 255.
    std::optional<Color> color(const std::string& key) const {
        if (!values_.contains(key + "-red")) return std::nullopt;
        const auto channel = [&](const char* name) {
            return static_cast<int>(std::lround(std::clamp(number(key + name, 1.f), 0.f, 1.f) * 255.f));
        };
        return rgb(channel("-red"), channel("-green"), channel("-blue"), channel("-alpha"));
    }

private:
    std::map<std::string, float> values_;
};

void readMotion(const Numbers& file, ParticleDefinition& definition) {
    definition.life = file.varying("life").value_or(definition.life);
    definition.angle = file.varying("angle").value_or(definition.angle);
    definition.speed = file.varying("speed").value_or(Varying{});
    definition.offset = file.pair("offset");
    definition.spread = file.pair("spread");
    definition.gravity = file.pair("gravity");
    definition.radial = file.varying("radial").value_or(Varying{});
    definition.tangential = file.varying("tangential").value_or(Varying{});
    definition.drag = file.number("drag");
    definition.radius = file.varying("radius").value_or(Varying{});
    // Stays empty when the key is absent, which keeps a missing end apart from an end of 0.
    definition.endRadius = file.varying("end-radius");
    definition.orbit = file.varying("orbit").value_or(Varying{});
    definition.follow = file.number("follow") != 0.f;
}

void readLooks(const Numbers& file, ParticleDefinition& definition) {
    definition.blend = file.number("additive") != 0.f ? kLightBlend : kNormalBlend;
    definition.size = file.varying("size").value_or(Varying{});
    definition.endSize = file.varying("end-size");
    definition.spin = file.varying("spin").value_or(Varying{});
    definition.endSpin = file.varying("end-spin");
    definition.color = file.color("color").value_or(kWhite);
    definition.endColor = file.color("end-color");
    definition.colorSpread = file.number("color-spread");
    definition.alphaSpread = file.number("alpha-spread");
    definition.fadeIn = file.number("fade-in");
    definition.align = file.number("align") != 0.f;
}

}  // namespace

std::optional<ParticleDefinition> parseParticles(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return std::nullopt;

    ParticleDefinition definition;
    Numbers numbers;
    for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
        const std::string name = key.child_value();
        // The value is whatever element follows the key; its tag is not looked at. An element
        // without text yields an empty string, which `add` refuses.
        const char* value = key.next_sibling().child_value();
        if (name == "texture") {
            definition.picture.name = value;
        } else if (!numbers.add(name, value)) {
            return std::nullopt;
        }
    }
    const float count = numbers.number("count");
    // A file without a plist or dictionary gets through the loop with no numbers and is refused
    // here, since a missing count reads as 0.
    if (definition.picture.name.empty() || count < 1.f || count > kMostParticles) return std::nullopt;

    definition.count = static_cast<int>(count);
    definition.duration = numbers.number("duration", ParticleDefinition::kEndless);
    // Left at 0, the rate is worked out by the swarm from count and life.
    definition.rate = numbers.number("rate");
    readMotion(numbers, definition);
    readLooks(numbers, definition);
    return definition;
}

}  // namespace engine
