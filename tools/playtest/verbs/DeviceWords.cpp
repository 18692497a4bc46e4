// The device that the game runs on: its store, clock and language, and starting and stopping the game.
#include <cstdio>

#include "tools/playtest/scenario/Vocabulary.h"

namespace playtest {
namespace {

// The form of the value picks the type in the store. A bare number, true or false is stored as an
// integer, and other words as a string, so a quoted "5" is stored as a string.
void setSetting(Scenario& game, Step& step) {
    const std::string key = step.word();
    if (const Value value = Value::read(step); value.isNumber()) {
        // The cast cuts off the fraction: 2.9 is stored as 2, and true as 1.
        game.store().setInt(key, static_cast<int>(value.number()));
    } else {
        game.store().setString(key, value.text());
    }
    // Flushed and committed at once, so that the setting does not depend on a later save by the
    // game.
    game.store().flush();
    game.store().commit();
}

void setClock(Scenario& game, Step& step) {
    // The date is read before the time, as the declarators of one declaration run in order. A line
    // with a date alone means midnight.
    const std::string date = step.word(), time = step.atEnd() ? "00:00" : step.word();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // sscanf() returns how many fields it filled. The date needs its three, but two will do for
    // the time: "15:00" fills hour and minute and leaves second at 0.
    if (std::sscanf(date.c_str(), "%d-%d-%d", &year, &month, &day) < 3 ||
        std::sscanf(time.c_str(), "%d:%d:%d", &hour, &minute, &second) < 2) {
        throw Failure("wanted a time such as 2025-03-12 15:00");
    }
    game.clock().setLocal(year, month, day, hour, minute, second);
}

void launch(Scenario& game, Step& step) {
    step.accept("empty") ? game.startEmpty() : game.launch();
}

// A missing key gives the number 0, so a probe of it counts as false and equals 0. A scenario
// cannot tell it from a stored 0 this way.
Value valueIn(const engine::SettingValues& values, const std::string& key) {
    const auto found = values.find(key);
    if (found == values.end()) return 0;
    // The constructors of Value sort the stored types: arithmetic ones become numbers and strings
    // become texts.
    return std::visit([](const auto& value) { return Value(value); }, found->second);
}

// `skip` takes a signed duration: `skip -1h` is -1 times 3600 and moves the clock back by an hour.
const Verbs kVerbs{
    {"set", "KEY VALUE: store a number, true, false or a text", setSetting},
    {"clock", "YYYY-MM-DD [HH:MM[:SS]]", setClock},
    {"skip", "DURATION: move the clock, either way, without running frames",
     [](Scenario& game, Step& step) { game.clock().advance(step.duration()); }},
    {"seed", "N", [](Scenario& game, Step& step) { game.setSeed(static_cast<std::uint64_t>(step.integer())); }},
    {"language", "CODE", [](Scenario& game, Step& step) { game.setLanguage(step.word()); }},
    {"size", "WxH", [](Scenario& game, Step& step) { game.setWindowSize(parseWindowSize(step.word())); }},
    {"launch", "[empty]: start the game, or the engine alone", launch},
    {"quit", "", [](Scenario& game, Step&) { game.quit(); }},
    {"kill", "end the game as a crash would", [](Scenario& game, Step&) { game.kill(); }},
    {"restart", "quit and launch", [](Scenario& game, Step&) { game.restart(); }},
    {"background", "", [](Scenario& game, Step&) { game.enterBackground(); }},
    {"foreground", "", [](Scenario& game, Step&) { game.enterForeground(); }},
};

// The two probes differ in the map that they read, the current values or the committed ones. A key
// that differs between them has a change that is not committed yet.
const Probes kProbes{
    {"setting", "KEY: as the game reads it; 0 when absent",
     [](Scenario& game, Step& step) { return valueIn(game.store().values(), step.word()); }},
    {"saved", "KEY: as it would be after a crash",
     [](Scenario& game, Step& step) { return valueIn(game.store().committed(), step.word()); }},
};

}  // namespace
}  // namespace playtest
