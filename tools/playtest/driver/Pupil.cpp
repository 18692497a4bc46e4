/*
 * Leads a session through the tutorial and waits for guides. Each wait has a time limit, and
 * running out of it throws a Failure that tells what was missing or where things stood.
 */
#include "tools/playtest/driver/Pupil.h"

#include "engine/scene/Node.h"
#include "tools/playtest/driver/Session.h"

namespace playtest {
namespace {

using namespace shoalkin;

constexpr std::string_view kArrowName = "PointerArrow";
constexpr double kPatienceSeconds = 20;

// These steps need a tap on the arrow's target; at the others, playTutorialUntil just waits for
// the tutorial to move on.
bool waitsForItsTarget(eTUTORIAL_NUM step) {
    return step == eTUTORIAL_NUM_STEP_02 || step == eTUTORIAL_NUM_STEP_03 || step == eTUTORIAL_NUM_STEP_05 ||
           step == eTUTORIAL_NUM_STEP_06 || step == eTUTORIAL_NUM_STEP_09;
}

}  // namespace

void followArrow(Session& game) {
    if (!game.waitUntil([&] { return game.showsNamed(kArrowName); }, kPatienceSeconds)) throw Failure("no arrow shows");
    game.tap(*game.find(NodeQuery::name(kArrowName)).parent());
}

void playTutorialUntil(Session& game, eTUTORIAL_NUM step) {
    while (tutorial().getTutorialNum() != step) {
        // Noted before the tap, so a step that changes during the tap already counts as left when
        // the wait begins.
        const eTUTORIAL_NUM current = tutorial().getTutorialNum();
        if (waitsForItsTarget(current)) followArrow(game);
        if (!game.waitUntil([current] { return tutorial().getTutorialNum() != current; }, kPatienceSeconds)) {
            throw Failure("the tutorial stays at step " + std::to_string(current));
        }
    }
}

void waitForGuide(Session& game, eGUIDE_KIND kind) {
    if (!game.waitUntil([kind] { return guides().getGuideIndex() == kind && !guides().getAction(); },
                        2 * kPatienceSeconds)) {
        throw Failure("guide " + std::to_string(kind) + " does not come; " + std::to_string(guides().getGuideIndex()) +
                      " runs");
    }
}

}  // namespace playtest
