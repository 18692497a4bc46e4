// The stage sources of a content folder, by number, and which of them are marked hard. Hand-made stages lie in
// stages/designed and the generator's in stages/generated.
#pragma once

#include <map>
#include <string>

#include "tools/bake/stages/StageSource.h"

namespace campaign {

// What tuning decides about a stage.
struct Allowance {
    int moves = 0;
    std::array<int, 3> stars{};
};

class Campaign {
public:
    explicit Campaign(std::string contentFolder);

    const std::map<int, bake::StageSource>& stages() const { return stages_; }
    const bake::StageSource& stage(int number) const;
    bool isHard(int number) const { return hardMarks_.contains(number) && hardMarks_.at(number) != 0; }
    int firstStageWithGun() const;
    bool isDesigned(int number) const;

    void saveGenerated(int number, const bake::StageSource& stage);
    // Rewrites only those two lines of the source, so that a designer's layout and comments stay.
    void saveAllowance(int number, const Allowance& allowance);

private:
    void store(int number, const std::string& path, const std::string& text);

    std::string folder_;
    std::map<int, bake::StageSource> stages_;
    std::map<int, int> hardMarks_;
};

// Stages that follow each other must differ in both.
bool shareOutline(const bake::StageSource& one, const bake::StageSource& other);
bool shareTargets(const bake::StageSource& one, const bake::StageSource& other);

}  // namespace campaign
