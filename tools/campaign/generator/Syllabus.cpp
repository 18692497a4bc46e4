/*
 * Plans the generated stages in ascending order with a single Planner, which remembers when each
 * element was last used, what the previous plan held and when several areas last came up. Each
 * plan gets its leading element first, then company and a current, and gifts last, since every
 * step looks at what the earlier ones chose. The dice have a fixed seed, so the same code gives
 * the same campaign. One roll more or less changes the plans of the stages after it.
 */
#include "tools/campaign/generator/Syllabus.h"

#include <algorithm>
#include <functional>

namespace campaign {
namespace {

constexpr int kSeed = 400;
constexpr int kLastOpeningStage = 40;
// The hand-made stages that bring the sideways currents.
constexpr int kFirstRightward = 45;
constexpr int kFirstLeftward = 47;
// An element leads these stages after its introduction, and comes round twice as fast for a while.
constexpr int kPracticeSteps[] = {1, 3, 5, 8};
constexpr int kNovelFor = 50;

// Besides the opening and the two current stages, every stage that introduces an element is made
// by hand.
bool isHandMade(int number) {
    return number <= kLastOpeningStage || number == kFirstRightward || number == kFirstLeftward ||
           std::ranges::count(elements(), number, &Element::firstStage) > 0;
}

bool clash(const Element& one, const Element& other) {
    const auto isStone = [](const Element& element) { return element.name == "stones" || element.name == "boulders"; };
    // What stands for good would keep its cell from ever turning gold.
    const auto barsGold = [](const Element& floor, const Element& fixture) {
        return floor.name == "gold" && (fixture.name == "mailboxes" || fixture.name == "magic hats");
    };
    // The test gives the same answer whichever way round the two are passed. Two elements that
    // both need company are kept apart, as neither could serve as the other's.
    return one.family == other.family || one.target == other.target || (isStone(one) && isStone(other)) ||
           barsGold(one, other) || barsGold(other, one) || (one.habits.needsCompany && other.habits.needsCompany);
}

// Expects rising stage numbers, because rests and the gap between stages of several areas are
// measured against earlier calls.
class Planner {
public:
    StagePlan plan(int number) {
        // Clears all but the number, which practised() reads on the next line.
        plan_ = {number};
        const Element* lesson = practised();
        const bool justIntroduced = lesson && lesson->firstStage == number - 1;
        // The areas are settled before anything is picked by rest, because suits() turns down
        // elements that cannot span areas once there are several. A practice stage keeps its
        // single area. The gap is rolled afresh for each stage, so areas may return after 7 stages
        // and do so after 12 at the latest, unless practice stages intervene.
        if (!lesson && number - lastWithAreas_ > dice_.between(6, 11)) planAreas();
        lesson ? take(*lesson) : takeRested(isTask);

        // The stage right after an introduction stays simple: at most colours or ice join the
        // lesson, and the current runs down.
        if (justIntroduced) {
            takeRested([](const Element& element) { return element.name == "colours" || element.name == "ice"; });
        } else {
            addCompany();
            planCurrent();
        }
        plan_.gifts = plan_.current == Current::Down && dice_.chance(plan_.elements[0]->habits.needsBlasts ? 70 : 12);
        previous_ = plan_;
        return plan_;
    }

private:
    static bool isTask(const Element& element) { return element.family != Family::Hindrance; }

    // An element introduced at stage 60 leads 61, 63, 65 and 68. If two elements claim a stage,
    // the earlier one in elements() gets it.
    const Element* practised() const {
        for (const Element& element : elements()) {
            if (std::ranges::count(kPracticeSteps, plan_.number - element.firstStage) > 0) return &element;
        }
        return nullptr;
    }

    void planAreas() {
        plan_.areas = dice_.oneOf({2, 2, 2, 2, 3, 3, 4});
        lastWithAreas_ = plan_.number;
    }

    void addCompany() {
        const Element& lead = *plan_.elements.front();
        const bool roomy = plan_.areas == 1;
        const bool lonely = lead.habits.needsCompany || lead.family == Family::Tally;
        // At stage 240 a stage of one area gets a second task with 55 + 20 = 75 percent, and then
        // a third with 15.
        if (lonely || dice_.chance(roomy ? 55 + plan_.number / 12 : 20)) takeRested(isTask);
        if (roomy && plan_.elements.size() == 2 && dice_.chance(plan_.number / 16)) takeRested(isTask);

        // Indexed by the number of tasks taken so far, so the more tasks there are, the rarer a
        // hindrance is, and three tasks leave no room for one.
        const int hindranceChance[] = {85, 40, 0};
        if (dice_.chance(roomy ? hindranceChance[plan_.elements.size() - 1] : 30)) takeRested(std::not_fn(isTask));
    }

    void planCurrent() {
        using enum Current;
        // Two plans in succession never both leave the downward current. Repeated entries below
        // serve as weights, and Opposed and Bend are kept for stages of one area.
        if (plan_.number < kFirstLeftward || previous_.current != Down || !dice_.chance(42)) return;
        plan_.current = plan_.areas > 1 ? dice_.oneOf({Up, Left, Right})
                                        : dice_.oneOf({Up, Up, Left, Left, Right, Right, Opposed, Bend, Bend});
    }

    bool suits(const Element& element) const {
        const auto clashes = [&](const Element* other) { return clash(element, *other); };
        // A task may not repeat a target of the previous plan. Hindrances are exempt and may come
        // twice running.
        const bool shownLast =
            isTask(element) && std::ranges::count(previous_.elements, element.target, &Element::target);
        return element.firstStage < plan_.number && (plan_.areas == 1 || element.habits.spansAreas) && !shownLast &&
               std::ranges::none_of(plan_.elements, clashes);
    }

    void takeRested(const std::function<bool(const Element&)>& wanted) {
        const Element* best = nullptr;
        int longestRest = 0;
        for (const Element& element : elements()) {
            if (!wanted(element) || !suits(element)) continue;
            // An element that was never taken has a last stage of 0 here, so its rest counts from
            // its introduction.
            const int since = std::max(lastSeen_[&element], element.firstStage);
            const int pace = plan_.number - element.firstStage < kNovelFor ? 2 : 1;
            // The roll blurs the order: ten stages of rest score 600 to 1400, or 1200 to 2800
            // while the element is novel. A long rest makes a pick likely, not certain. Each
            // suitable element costs one roll, so the order of elements() matters too.
            const int rest = (plan_.number - since) * pace * dice_.between(60, 140);
            if (rest <= longestRest) continue;
            best = &element;
            longestRest = rest;
        }
        if (best) take(*best);
    }

    void take(const Element& element) {
        plan_.elements.push_back(&element);
        lastSeen_[&element] = plan_.number;
    }

    Dice dice_{kSeed};
    StagePlan plan_;
    StagePlan previous_;
    std::map<const Element*, int> lastSeen_;
    int lastWithAreas_ = kLastOpeningStage;
};

}  // namespace

std::map<int, StagePlan> planCampaign() {
    Planner planner;
    std::map<int, StagePlan> plans;
    for (int number = 1; number <= kStageCount; ++number) {
        // Hand-made stages are skipped without a call, so they use up no rolls and count as
        // nobody's appearance.
        if (!isHandMade(number)) plans[number] = planner.plan(number);
    }
    return plans;
}

}  // namespace campaign
