#include "tools/campaign/tuning/Difficulty.h"

#include "game/tutorial/DemoScripts.h"

namespace campaign {
namespace {

constexpr int kLastEasyStage = 10;
constexpr Band kEasy{90, 99, 100};
constexpr Band kHard{20, 33, 45};
constexpr Band kIntroduction{45, 78, 90};
// By the stage number's last digit.
constexpr int kAims[] = {66, 77, 76, 73, 70, 66, 76, 73, 69, 66};
constexpr int kStagesPerPercent = 80;
// Until here the player is still being shown the items and boosters.
constexpr int kLastGentleStage = 19;

}  // namespace

Band bandOf(int stage, bool hard) {
    if (stage <= kLastEasyStage) return kEasy;
    if (hard) return kHard;
    if (stage <= kLastGentleStage || shoalkin::demoScriptFor(stage)) return kIntroduction;
    return {kIntroduction.least, kAims[stage % 10] - stage / kStagesPerPercent, kIntroduction.most};
}

}  // namespace campaign
