/*
 * Turns the words of a step into the things that verbs work with: nodes, points, probe values and
 * conditions. Each reader takes its own words from the step and leaves the rest to its caller, so
 * the order of the calls is the grammar. A condition runs a registered probe and then looks for a
 * comparison, while a place falls back from coordinates to a registered place and then to a node.
 * What does not fit ends in a Failure.
 */
#include "tools/playtest/scenario/Vocabulary.h"

namespace playtest {
namespace {

using engine::Vec2;

struct Comparison {
    std::string_view word;
    bool (*holds)(const Value& found, const Value& wanted);
};

// The comparisons by size call number() on both sides, so a text on either side is a Failure and
// not a false result. The others take texts too.
constexpr Comparison kComparisons[] = {
    {"==", [](const Value& found, const Value& wanted) { return found.equals(wanted); }},
    {"!=", [](const Value& found, const Value& wanted) { return !found.equals(wanted); }},
    {"<", [](const Value& found, const Value& wanted) { return found.number() < wanted.number(); }},
    {"<=", [](const Value& found, const Value& wanted) { return found.number() <= wanted.number(); }},
    {">", [](const Value& found, const Value& wanted) { return found.number() > wanted.number(); }},
    {">=", [](const Value& found, const Value& wanted) { return found.number() >= wanted.number(); }},
    {"contains",
     [](const Value& found, const Value& wanted) { return found.text().find(wanted.text()) != std::string::npos; }},
};

Vec2 readPoint(Step& step) {
    // Braces make the two reads run from left to right, so X is read before Y. Arguments in round
    // brackets would have no such order.
    return {static_cast<float>(step.number()), static_cast<float>(step.number())};
}

Vec2 readBasePlace(Scenario& game, Step& step) {
    if (step.nextIsNumber()) return readPoint(step);
    // A bare word that names a registered place is taken as that place, even if a node has the
    // same name. A quoted word matches no place and goes on to readNode() as a text.
    for (const auto& [name, place] : Places::all()) {
        if (step.accept(name)) return place.perform(game, step);
    }
    return centreOf(readNode(game, step));
}

bool compare(const Value& found, Step& step) {
    for (const Comparison& comparison : kComparisons) {
        if (step.accept(comparison.word)) return comparison.holds(found, Value::read(step));
    }
    // No word is used up here, so "then" or whatever else follows is still there for the caller.
    return found.isTrue();
}

}  // namespace

NodeQuery readQuery(Step& step) {
    if (step.nextIsQuoted()) return NodeQuery::text(step.word());
    const std::string word = step.word();
    return word.ends_with(".png") ? NodeQuery::picture(word) : NodeQuery::name(word);
}

engine::Node& readNode(Scenario& game, Step& step) {
    const NodeQuery query = readQuery(step);
    // Scenarios count from 1 and find() from 0: `nth 1` asks for index 0, as does leaving it out.
    return game.find(query, step.accept("nth") ? step.integer() - 1 : 0);
}

Vec2 readPlace(Scenario& game, Step& step) {
    const Vec2 place = readBasePlace(game, step);
    return step.accept("offset") ? place + readPoint(step) : place;
}

Value readProbe(Scenario& game, Step& step) {
    const std::string name = step.word();
    const auto* probe = Probes::find(name);
    if (!probe) throw Failure("there is no probe '" + name + "'");
    return probe->perform(game, step);
}

Verdict readCondition(Scenario& game, Step& step) {
    const bool negated = step.accept("not");
    const Value found = readProbe(game, step);
    // The negation turns the result of the comparison around: `not moves > 5` with 3 moves left
    // compares to false and so holds.
    return {compare(found, step) != negated, found.text()};
}

}  // namespace playtest
