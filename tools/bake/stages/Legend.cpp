/*
 * Translates between the short words of stage sources and the numbers of the map, through constant
 * tables. One table serves each grid and one the targets; `kLayerKinds` ties each grid's table to
 * the member of `MapData` that holds it. `valueOf` goes from word to number and throws for
 * nonsense, while `wordFor` goes back and falls to plain digits. Both search the tables from the
 * top, so the order of entries decides when two could fit.
 */
#include "tools/bake/stages/Legend.h"

#include <algorithm>

#include <fmt/core.h>

#include "tools/bake/base/Problems.h"
#include "tools/bake/base/Strings.h"

namespace bake {
namespace {

using namespace shoalkin;
using namespace shoalkin::map_value;

// The empty word with a count of 6 makes the plain colours read "1" to "6".
constexpr Legend::Entry kBlockWords[] = {
    {".", kRandomColour},  {"", 1, 6},
    {"o", kBalloon},       {"_", kNoBlock},
    {"s", kStone, 4},      {"d", kDropObject, 3},
    {"!", kColumnLine, 6}, {"=", kRowLine, 6},
    {"*", kBomb, 6},       {"@", kRainbow},
    {"f", kFish, 6},       {"inf", kStoneInfection},
    {"key", kBoxedObject}, {"b", kButterflyStone, 4},
    {"snk", kPetSnack},    {"pin", kPinwheel},
    {"mbx", kMailbox},     {"pig", kPig},
    {"saf", kStrongbox},   {"ovn", kCookieOven},
    {"hat", kMagicHat},    {"c1", kWhiteChoco1},
    {"c2", kWhiteChoco2},  {"c3", kWhiteChoco3},
    {"pnk", kPinkBox},     {"dnt", kDoughnutOven},
    {"$", kCoin},          {"cak", kCake},
    {"vas", kVase},
};

constexpr Legend::Entry kBottomWords[] = {
    {".", 0}, {"i", kIce, 3}, {"w", kWeeds, 3}, {"h", kHiddenTile, 2}, {"inf", kBadInfection}, {"cln", kCleaned},
};

constexpr Legend::Entry kTopWords[] = {
    {".", 0}, {"x", kBox, 4}, {"web", kWeb}, {"1x2", kStatue}, {"2x2", kStatue + 1}, {"2x3", kStatue + 2},
};

// Two words share the value for down. `wordFor` returns the first, ".".
constexpr Legend::Entry kFlowWords[] = {
    {".", kFlowDown}, {"v", kFlowDown}, {"^", kFlowUp}, {"<", kFlowLeft}, {">", kFlowRight},
};

constexpr Legend::Entry kTargetWords[] = {
    {"colour", eMISSION_TYPE_BLOCK_1, 7},
    {"score", eMISSION_TYPE_SCORE},
    {"stone", eMISSION_TYPE_STONE},
    {"ice", eMISSION_TYPE_ICE},
    {"drop", eMISSION_TYPE_DROP_1, 3},
    {"floor-infection", eMISSION_TYPE_ICE_INFECTION},
    {"column-line", eMISSION_TYPE_SPECIAL_HEIGHT},
    {"row-line", eMISSION_TYPE_SPECIAL_WIDTH},
    {"bomb", eMISSION_TYPE_SPECIAL_BOOM},
    {"rainbow", eMISSION_TYPE_SPECIAL_FIVE},
    {"fish", eMISSION_TYPE_SPECIAL_FISH},
    {"block-infection", eMISSION_TYPE_STONE_INFECTION},
    {"key", eMISSION_TYPE_BOX},
    {"clean", eMISSION_TYPE_FILL_INFECTION},
    {"statue1x2", eMISSION_TYPE_HIDDEN_1X2},
    {"statue2x2", eMISSION_TYPE_HIDDEN_2X2},
    {"statue2x3", eMISSION_TYPE_HIDDEN_2X3},
    {"butterfly", eMISSION_TYPE_BUTTERFLY},
    {"snack", eMISSION_TYPE_PET_SNACK},
    {"pinwheel", eMISSION_TYPE_PINWHEEL},
    {"letter", eMISSION_TYPE_MAILBOX},
    {"pig", eMISSION_TYPE_PIG},
    {"strongbox", eMISSION_TYPE_STRONGBOX},
    {"cookie", eMISSION_TYPE_CABINET},
    {"chocolate", eMISSION_TYPE_WHITECHOCO},
    {"balloon", eMISSION_TYPE_BALLOON},
    {"coin", eMISSION_TYPE_COIN},
    {"cake", eMISSION_TYPE_CAKE},
    {"vase", eMISSION_TYPE_VASE},
    {"weeds", eMISSION_TYPE_WEEDS},
};

// These need static storage, because `kLayerKinds` and the accessors below hand out references to
// them.
constexpr Legend kBlocks(kBlockWords), kBottoms(kBottomWords), kTops(kTopWords), kFlows(kFlowWords),
    kTargets(kTargetWords);

constexpr LayerKind kLayerKinds[] = {
    {"blocks", &MapData::BlockLayer, kBlocks, kNoBlock},
    {"bottom", &MapData::BottomLayer, kBottoms, 0},
    {"top", &MapData::TopLayer, kTops, 0},
    {"flow", &MapData::DirectionLayer, kFlows, kFlowDown},
};

// Readers store layer values in a single byte, where 256 would wrap to 0.
constexpr int kLargestValue = 255;

}  // namespace

int Legend::valueOf(std::string_view word) const {
    for (const Entry& entry : entries_) {
        if (entry.count == 1 && word == entry.word) return entry.value;
        if (entry.count == 1 || !word.starts_with(entry.word)) continue;
        // A family word is a prefix and a number from 1: "s3" gives `kStone + 2`. A bad remainder
        // only moves on to the next entry, which "inf" needs: in the bottom table it first meets
        // the family "i", and "nf" is no number. "s5" fits no entry and ends in the error below.
        const int member = parseInteger(word.substr(entry.word.size())).value_or(0);
        if (member >= 1 && member <= entry.count) return entry.value + member - 1;
    }
    // Bare numbers come last, so words that start with a digit, such as "2x2", are found in the
    // table first.
    const auto number = parseInteger(word);
    if (!number || *number < 0 || *number > kLargestValue)
        throw ValueError(fmt::format("'{}' has no meaning here", word));
    return *number;
}

std::string Legend::wordFor(int value) const {
    const Entry* entry = entryFor(value);
    if (!entry) return std::to_string(value);
    // The member number counts from 1, so the first value of a family gets the suffix 1, as
    // `valueOf` expects.
    return entry->count == 1 ? std::string(entry->word) : fmt::format("{}{}", entry->word, value - entry->value + 1);
}

const Legend::Entry* Legend::entryFor(int value) const {
    const auto found = std::ranges::find_if(
        entries_, [&](const Entry& entry) { return value >= entry.value && value < entry.value + entry.count; });
    return found == entries_.end() ? nullptr : &*found;
}

const Legend& blockLegend() {
    return kBlocks;
}

const Legend& targetLegend() {
    return kTargets;
}

std::span<const LayerKind> layerKinds() {
    return kLayerKinds;
}

}  // namespace bake
