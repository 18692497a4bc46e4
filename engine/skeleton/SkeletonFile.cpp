/*
 * Turns a skeleton's JSON and atlas text into SkeletonData, checking values as it reads.
 * parseSkeleton() drives it: the small readers check one number, index, list or line each, the
 * read functions build bones, slots and animations from them, and a failed check throws, to be
 * caught in parseSkeleton() alone. Regions come first, then bones, then slots and animations,
 * because indexes are checked against the lists already filled.
 */
#include "engine/skeleton/SkeletonFile.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/skeleton/SlotMesh.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Channel = SkeletonData::Channel;

// Far beyond any real figure, and small enough for products of such numbers to stay finite.
constexpr double kLargestNumber = 1e6;

constexpr std::pair<std::string_view, Channel> kChannels[] = {
    {"x", Channel::X},       {"y", Channel::Y},       {"rotate", Channel::Rotation},
    {"sx", Channel::ScaleX}, {"sy", Channel::ScaleY}, {"alpha", Channel::Alpha},
};

// `step` has an easing only so that lookUp() accepts the name: readCurve() marks such a key as a
// jump, and valueAt() then returns before using its easing.
constexpr std::pair<std::string_view, Easing> kEasings[] = {
    {"smooth", ease::kSineInOut}, {"linear", ease::kLinear},
    {"in", ease::rateIn(2.f)},    {"out", {Easing::Curve::Power, Easing::Ends::Out, 2.f}},
    {"back", ease::kBackOut},     {"bounce", ease::kBounceOut},
    {"step", ease::kLinear},      {"elastic", ease::elasticOut()},
};

void require(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

// Throws for a JSON value that is not a string as well, since get_ref() checks the type.
template <class Meaning, std::size_t Count>
Meaning lookUp(const std::pair<std::string_view, Meaning> (&names)[Count], const Json& json) {
    for (const auto& [name, meaning] : names) {
        if (name == json.get_ref<const std::string&>()) return meaning;
    }
    throw std::runtime_error("a channel or ease is unknown");
}

float number(const Json& json) {
    require(json.is_number() && std::abs(json.get<double>()) <= kLargestNumber, "a number is missing or out of range");
    return json.get<float>();
}

Vec2 pair(const Json& json, std::size_t first) {
    return {number(json.at(first)), number(json.at(first + 1))};
}

// Drops a fraction, so 2.7 reads as 2. With a count of 0 no index passes.
int index(const Json& json, std::size_t count) {
    const float value = number(json);
    require(value >= 0.f && value < static_cast<float>(count), "an index is out of range");
    return static_cast<int>(value);
}

const Json& list(const Json& owner, const char* name) {
    const Json& json = owner.at(name);
    require(json.is_array(), "a list is missing");
    return json;
}

// Takes the line break off `text` too; the min covers a last line that has none.
std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

// Reads 0 to 65535 and the single space after it; a sign, a larger number or a missing space
// throws.
float takePixels(std::string_view& line) {
    std::uint16_t pixels = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), pixels);
    line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    require(error == std::errc() && line.starts_with(' '), "a region of the atlas is malformed");
    line.remove_prefix(1);
    return pixels;
}

std::vector<SpriteFrame> readAtlas(std::string_view text) {
    require(takeLine(text) == "atlas 1", "the atlas has no header");
    std::vector<SpriteFrame> regions;
    while (!text.empty()) {
        std::string_view line = takeLine(text);
        // Braces fix the order of the four calls: x, y, width, height. What remains of the line is
        // the name, spaces included, so `0 8 64 32 arm.png` gives a 64 by 32 region at (0, 8).
        const Rect rect{{takePixels(line), takePixels(line)}, {takePixels(line), takePixels(line)}};
        require(!line.empty() && !rect.size.empty(), "a region of the atlas is empty");
        regions.push_back({nullptr, rect, std::string(line)});
    }
    return regions;
}

SkeletonData::Bone readBone(const Json& json, std::size_t earlierBones) {
    // -1 is tested first because index() refuses negatives. Any other parent must be among the
    // bones already read, which lets Pose::carriers() work in one pass.
    const int parent = number(json.at("parent")) == -1.f ? -1 : index(json.at("parent"), earlierBones);
    return {parent, pair(json.at("pivot"), 0), number(json.at("alpha"))};
}

SkeletonData::Slot readSlot(const Json& json, const SkeletonData& data) {
    std::vector<int> chain;
    for (const Json& bone : list(json, "bones")) chain.push_back(index(bone, data.bones.size()));
    require(!chain.empty(), "a slot has no bone");
    const Vec2 size = pair(json.at("rect"), 2);
    // The chain is checked by now: makeSlotMesh() uses its indexes as they are and needs at least
    // one.
    SkeletonData::Slot slot = makeSlotMesh({pair(json.at("rect"), 0), {size.x, size.y}}, chain, data.bones);
    slot.region = index(json.at("region"), data.regions.size());
    slot.additive = json.at("additive").get<bool>();
    return slot;
}

SkeletonData::Curve readCurve(const Json& json, std::size_t boneCount) {
    SkeletonData::Curve curve{index(json.at("bone"), boneCount), lookUp(kChannels, json.at("channel"))};
    for (const Json& key : list(json, "keys")) {
        const float time = number(key.at(0));
        // Equal times pass; valueAt() relies on the order and on there being a key.
        require(curve.keys.empty() || time >= curve.keys.back().time, "keys are out of order");
        curve.keys.push_back({time, number(key.at(1)), lookUp(kEasings, key.at(2)), key.at(2) == "step"});
    }
    require(!curve.keys.empty(), "a track has no keys");
    return curve;
}

SkeletonData::Animation readAnimation(const Json& json, std::size_t boneCount) {
    SkeletonData::Animation animation{json.at("name").get<std::string>(), number(json.at("length"))};
    require(animation.duration > 0.f, "an animation has no length");
    for (const Json& track : list(json, "tracks")) animation.curves.push_back(readCurve(track, boneCount));
    return animation;
}

}  // namespace

std::optional<SkeletonData> parseSkeleton(std::string_view text, std::string_view atlas, std::string& problem) {
    try {
        const Json json = Json::parse(text);
        SkeletonData data;
        data.regions = readAtlas(atlas);
        for (const Json& bone : list(json, "bones")) data.bones.push_back(readBone(bone, data.bones.size()));
        for (const Json& slot : list(json, "slots")) data.slots.push_back(readSlot(slot, data));
        for (const Json& animation : list(json, "animations")) {
            data.animations.push_back(readAnimation(animation, data.bones.size()));
        }
        return data;
    } catch (const std::exception& error) {
        // Half-read data is dropped with the try block, and `problem` is written only here.
        problem = error.what();
        return std::nullopt;
    }
}

}  // namespace engine
