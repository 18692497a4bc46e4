/*
 * Loads the numbered stages and the hard marks of a content folder once and keeps them in memory.
 * Both ways of saving end in store(), which replaces the stage held in memory along with its file,
 * so the two stay in step. The table behind firstStageWithGun() isn't kept, but read at each call.
 */
#include "tools/campaign/Campaign.h"

#include <algorithm>

#include <fmt/format.h>

#include "tools/bake/base/Strings.h"

namespace campaign {
namespace {

constexpr int kGaugeFeature = 0;

// A table of two columns of numbers.
std::map<int, int> readPairs(const std::string& path) {
    const auto table = bake::readFile(path);
    if (!table) throw std::runtime_error("cannot read " + path);
    std::map<int, int> pairs;
    for (const std::string& line : bake::splitLines(*table)) {
        const std::vector<std::string> fields = bake::split(line, ',');
        const auto key = fields.size() == 2 ? bake::parseInteger(fields[0]) : std::nullopt;
        if (key) pairs[*key] = bake::parseInteger(fields[1]).value_or(0);
    }
    return pairs;
}

}  // namespace

Campaign::Campaign(std::string contentFolder) : folder_(std::move(contentFolder)) {
    for (const bake::SourceFile& file : bake::readSources(folder_ + "/stages", ".stage")) {
        const auto name = bake::StageName::fromPath(file.path);
        // When two files bear the same number, the one read later wins.
        if (name && !name->demonstration) stages_[name->number] = bake::readStage(file);
    }
    hardMarks_ = readPairs(folder_ + "/tables/map/AllMap_MoveInfo.csv");
}

int Campaign::firstStageWithGun() const {
    return readPairs(folder_ + "/tables/data/TutoLevelData.csv").at(kGaugeFeature);
}

const bake::StageSource& Campaign::stage(int number) const {
    const auto found = stages_.find(number);
    if (found == stages_.end()) throw std::runtime_error(fmt::format("there is no stage {}", number));
    return found->second;
}

bool Campaign::isDesigned(int number) const {
    return stages_.contains(number) && stage(number).lines.file.starts_with(folder_ + "/stages/designed/");
}

void Campaign::saveGenerated(int number, const bake::StageSource& stage) {
    store(number, fmt::format("{}/stages/generated/{:03}.stage", folder_, number), bake::writeStage(stage));
}

void Campaign::saveAllowance(int number, const Allowance& allowance) {
    // Copied, since store() replaces the stage that owns this string.
    const std::string path = stage(number).lines.file;
    std::string text;
    for (std::string line : bake::splitLines(bake::readFile(path).value())) {
        if (line.starts_with("moves ")) line = fmt::format("moves {}", allowance.moves);
        if (line.starts_with("stars ")) line = fmt::format("stars {}", fmt::join(allowance.stars, " "));
        text += line + "\n";
    }
    store(number, path, text);
}

void Campaign::store(int number, const std::string& path, const std::string& text) {
    // Reading comes first, so that if it throws, the file is still untouched.
    stages_[number] = bake::readStage({path, path, text});
    bake::writeFile(path, text);
}

bool shareOutline(const bake::StageSource& one, const bake::StageSource& other) {
    // Compares the first areas alone, so each stage needs at least one.
    return std::ranges::equal(one.map.areas.front().BoardMask, other.map.areas.front().BoardMask);
}

bool shareTargets(const bake::StageSource& one, const bake::StageSource& other) {
    // Order doesn't matter but repeats do: 1 1 2 and 1 2 2 differ.
    return std::ranges::is_permutation(one.map.header.TargetType, other.map.header.TargetType);
}

}  // namespace campaign
