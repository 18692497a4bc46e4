// The stand-in host: how it answers the game, and the saved game that it keeps.
#include <cmath>
#include <map>

#include "desktop/host/StandInHost.h"
#include "tools/playtest/scenario/Vocabulary.h"

namespace playtest {
namespace {

using shoalkin::HostReply;
using shoalkin::StandInHost;

// Reads one word and gives the choice listed under it. The match is exact, and a word that is not
// listed throws a Failure that names the possible ones.
template <class Choice>
Choice readChoice(Step& step, const std::map<std::string, Choice>& choices) {
    const std::string word = step.word();
    if (const auto found = choices.find(word); found != choices.end()) return found->second;

    std::string wanted;
    // The map is sorted by name, so the message lists them alphabetically: "fails, silent,
    // succeeds".
    for (const auto& [name, choice] : choices) wanted += (wanted.empty() ? "" : ", ") + name;
    throw Failure("wanted one of " + wanted + ", not " + word);
}

// Sets how the host answers one kind of request. The request, the outcome and the delay are read
// in that order, and the reply is stored only once the whole of it has been read, so a mistyped
// word changes nothing.
void scriptReply(Scenario& game, Step& step) {
    using enum StandInHost::Request;
    using enum HostReply::Outcome;
    const auto request = readChoice<StandInHost::Request>(
        step, {{"sign-in", SignIn}, {"load", CloudLoad}, {"save", CloudSave}, {"video", Video}});

    HostReply reply{readChoice<HostReply::Outcome>(step, {{"succeeds", Succeed}, {"fails", Fail}, {"silent", Silent}})};
    // Without `after`, the reply keeps the number of frames that HostReply starts with. A duration
    // is in seconds and is turned into frames here. It is rounded because a product such as 3 / 60
    // times the frame rate can land just below a whole number, and a bare cast would then lose a
    // frame.
    if (step.accept("after"))
        reply.frames = static_cast<int>(std::lround(step.duration() * Scenario::kFramesPerSecond));
    // A later `host` line for the same request replaces this reply, and other requests keep
    // theirs.
    game.standIn().script.replies[request] = reply;
}

void scriptVideoState(Scenario& game, Step& step) {
    // The words stand for the plain numbers that the script holds, so `videos loading` stores 1.
    game.standIn().script.videoState = readChoice<int>(step, {{"ready", 0}, {"loading", 1}, {"unavailable", 2}});
}

const Verbs kVerbs{
    {"host", "sign-in|load|save|video succeeds|fails|silent [after DURATION]: a video that fails is closed early",
     scriptReply},
    {"videos", "ready|loading|unavailable", scriptVideoState},
    {"cloud", "TEXT: the saved game that the host holds",
     [](Scenario& game, Step& step) { game.standIn().savedGame = step.word(); }},
    {"country", "CODE", [](Scenario& game, Step& step) { game.standIn().facts.country = step.word(); }},
    {"memory", "GIGABYTES", [](Scenario& game, Step& step) { game.standIn().facts.memory = step.integer(); }},
};

// `quitting` gives 1 or 0, so it can stand in a condition without a comparison, as in `wait until
// quitting`.
const Probes kProbes{
    {"cloud", "the saved game that the host holds",
     [](Scenario& game, Step&) -> Value { return game.standIn().savedGame; }},
    {"quitting", "whether the game has asked its host to end it",
     [](Scenario& game, Step&) -> Value { return game.standIn().wasAskedToQuit() ? 1 : 0; }},
};

}  // namespace
}  // namespace playtest
