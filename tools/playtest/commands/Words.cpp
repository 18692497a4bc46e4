/*
 * Prints the words of the scenario language with their usage, group by group, and answers with
 * their total. The words come from the vocabularies themselves, so one added there is listed here
 * too.
 */
#include <fmt/format.h>

#include "tools/playtest/Command.h"
#include "tools/playtest/scenario/Vocabulary.h"

namespace playtest {
namespace {

template <class Words>
std::size_t list(const char* heading) {
    fmt::print("{}\n", heading);
    // Names are padded to 14 columns to line up the usages.
    for (const auto& [name, word] : Words::all()) fmt::print("  {:<14}{}\n", name, word.usage);
    return Words::all().size();
}

Outcome listWords() {
    std::size_t count = list<Verbs>("Verbs");
    count += list<Probes>("Probes, for CONDITION: [not] PROBE [== != < <= > >= contains VALUE]");
    count += list<Places>("Places, besides X Y and NODE: \"text\", picture.png or name, then perhaps nth N");
    return {true, fmt::format("{} words", count)};
}

const Commands kCommands{{"words", "List the words of the scenario language", [](CommandLine&) { return listWords; }}};

}  // namespace
}  // namespace playtest
