// Waiting, checking and repeating.
#include <fmt/format.h>

#include "tools/playtest/scenario/Vocabulary.h"

namespace playtest {
namespace {

// In seconds, for a `wait until` that has no `within`.
constexpr double kUsualPatience = 20;

void expect(Scenario& game, Step& step) {
    const Verdict verdict = readCondition(game, step);
    // Comes before the verdict so that a mistyped comparison is not passed over. In `expect moves
    // = 5` the "=" is no comparison, so the probe alone would be judged, and the words left over
    // are reported here.
    step.requireEnd();
    if (!verdict.holds) throw Failure("found " + verdict.found);
}

// A condition about a node that is not there yet is one that does not hold yet.
Verdict tryCondition(Scenario& game, Step condition) {
    // The condition is a copy, so each try reads it from its first word. Other Failures are caught
    // as well: a misspelt probe waits out the patience and then shows up in the message of wait().
    try {
        Verdict verdict = readCondition(game, condition);
        condition.requireEnd();
        return verdict;
    } catch (const Failure& failure) {
        return {false, fmt::format("that {}", failure.what())};
    }
}

void wait(Scenario& game, Step& step) {
    if (!step.accept("until")) return game.wait(step.duration());

    // The condition is set aside unread, because it has to be read anew on each try, while the
    // patience after it is needed before the first.
    const Step condition = step.takeUpTo("within");
    const double patience = step.accept("within") ? step.duration() : kUsualPatience;
    if (!game.waitUntil([&] { return tryCondition(game, condition).holds; }, patience)) {
        // The condition is tried once more, to name what was found at the end.
        throw Failure(fmt::format("after {} s, found {}", patience, tryCondition(game, condition).found));
    }
}

void repeat(Scenario& game, Step& step) {
    const int count = step.integer();
    const Step body = step.takeRest();
    for (int i = 0; i < count; ++i) {
        // Performing a step uses up its words, so each round needs a fresh copy. A count of 0 or
        // less runs nothing.
        Step copy = body;
        game.perform(copy);
    }
}

void onlyIf(Scenario& game, Step& step) {
    const bool holds = readCondition(game, step).holds;
    step.require("then");
    // Taken even if the condition fails, so that no words of the line are left unread.
    Step body = step.takeRest();
    if (holds) game.perform(body);
}

const Verbs kVerbs{
    {"wait", "DURATION (2, 0.5s, 3f, 5m) | until CONDITION [within DURATION]", wait},
    {"expect", "CONDITION", expect},
    {"print", "PROBE", [](Scenario& game, Step& step) { fmt::print("{}\n", readProbe(game, step).text()); }},
    {"repeat", "N STEP", repeat},
    {"if", "CONDITION then STEP", onlyIf},
    {"include", "FILE", [](Scenario& game, Step& step) { game.include(step.word()); }},
};

}  // namespace
}  // namespace playtest
