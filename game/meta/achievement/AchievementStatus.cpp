/*
 * Turns an achievement's stored steps and the player's count into the texts and numbers of its
 * row. of() picks the step, words it and sets goal and progress; percent() then derives the bar
 * from those two.
 */
#include "game/meta/achievement/AchievementStatus.h"

#include <algorithm>
#include <cstdint>

#include "game/core/data/GameData.h"
#include "game/ui/Texts.h"

namespace shoalkin {
namespace {

// A fish set's title whose translations into these languages name the fish before the number.
constexpr int kReorderedTitle = 597;
constexpr std::string_view kNameFirstLanguages[] = {"fr", "pt", "pt_BR", "ru"};

std::string fishName(eAQUARIUM_FISH_KIND kind) {
    const tagAQUARIUMFISHDATA* fish = gameData().fnFindAquariumFishDataAtKind(kind);
    return fish ? textOf(fish->nameIndex) : std::string();
}

// The two orders exist because textOf() is given its values by position.
std::string fishSetTitle(int text, int number, const std::string& name) {
    const bool nameFirst =
        text == kReorderedTitle && std::ranges::count(kNameFirstLanguages, gameData().currentLanguage());
    return nameFirst ? textOf(text, name, number) : textOf(text, number, name);
}

}  // namespace

AchievementStatus AchievementStatus::of(const tagACHIEVEMENTDATA& achievement) {
    AchievementStatus status;
    status.finished = !achievement.currentStep();
    status.step = status.finished ? &achievement.steps.back() : achievement.currentStep();
    const tagACHIEVEMENTINFO& step = *status.step;
    // stepIndex counts from 0, so index 2 reads as 3; a finished achievement of five steps reads
    // as 5.
    const int number = status.finished ? static_cast<int>(achievement.steps.size()) : achievement.stepIndex + 1;

    if (achievement.kind == eACHIEVEMENT_TYPE_AD_FISH_SET) {
        // For a fish set the condition is a fish kind, not an amount, so the goal comes from
        // kFishSizeCount.
        const std::string name = fishName(step.condition);
        status.title = fishSetTitle(step.titleIndex, number, name);
        status.description = textOf(step.textIndex, name);
        status.goal = kFishSizeCount;
    } else {
        status.title = textOf(step.titleIndex, number);
        status.description = textOf(step.textIndex, step.condition);
        status.goal = step.condition;
    }
    status.progress = status.finished ? status.goal : gameData().fnGatAchievementCount(achievement.kind);
    return status;
}

// Rounds down, so 199 of 200 gives 99 and 100 means the goal is reached. The product is 64-bit
// because a progress of 30,000,000 times 100 would overflow an int.
int AchievementStatus::percent() const {
    if (goal <= 0) return kFull;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{progress} * kFull / goal, 0, kFull));
}

}  // namespace shoalkin
