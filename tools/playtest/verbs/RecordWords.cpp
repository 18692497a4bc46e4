// What the game has played, shown and asked of its host since the scenario began, or since `forget`.
#include <algorithm>

#include "tools/playtest/scenario/Vocabulary.h"

namespace playtest {
namespace {

// Empties the records that the probes below read. What is still going on is not stopped.
void forget(Scenario& game, Step&) {
    game.sounds().forget();
    game.host().calls.clear();
    game.machine().messageBoxes.clear();
    game.machine().openedUrls.clear();
}

// The quoted words after the method are the arguments to look for. The first unquoted word ends
// them, so a comparison can follow: `called METHOD "a" == 1`.
Value countHostCalls(Scenario& game, Step& step) {
    const auto calls = game.host().callsTo(step.word());
    std::vector<std::string> leading;
    while (step.nextIsQuoted()) leading.push_back(step.word());
    return std::ranges::count_if(calls, [&](const auto& call) {
        const std::vector<std::string> given = call.texts();
        // The call counts if the wanted arguments run out before a difference is found. With "a"
        // wanted, a call with "a" and "b" counts, while one with "b" or with no arguments does
        // not. With none wanted, each call to the method counts.
        return std::ranges::mismatch(leading, given).in1 == leading.end();
    });
}

Value music(Scenario& game, Step&) {
    const auto& loops = game.sounds().loops();
    // If several loops are playing, the last entry is given. Silence gives an empty text, so `not
    // music` holds.
    return loops.empty() ? "" : loops.rbegin()->second;
}

Value lastMessageBox(Scenario& game, Step&) {
    const auto& boxes = game.machine().messageBoxes;
    // back() must not be called on an empty list. An empty text stands for no message box, so the
    // probe then counts as false.
    return boxes.empty() ? "" : boxes.back().message;
}

Value lastPage(Scenario& game, Step&) {
    const auto& pages = game.machine().openedUrls;
    return pages.empty() ? "" : pages.back();
}

const Verbs kVerbs{{"forget", "empty the records of sounds, host calls, message boxes and pages", forget}};

const Probes kProbes{
    {"played", "SOUND: how often",
     [](Scenario& game, Step& step) -> Value { return game.sounds().count(step.word()); }},
    {"music", "the file of the loop that is playing", music},
    {"called", "METHOD [\"ARGUMENT\"...]: how often the host was called with these first arguments", countHostCalls},
    {"message-box", "the text of the last one", lastMessageBox},
    {"web-page", "the address last opened", lastPage},
};

}  // namespace
}  // namespace playtest
