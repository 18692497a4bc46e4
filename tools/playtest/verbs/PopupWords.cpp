// Popups by their numbers, as listed in game/ui/PopupNumber.h.
#include <fmt/format.h>

#include "game/ui/GamePopupMgr.h"
#include "tools/playtest/scenario/Vocabulary.h"

namespace playtest {
namespace {

using namespace shoalkin;

// Popups are reached through here, so that a verb or probe used before the launch ends in a
// Failure.
GamePopupMgr& popupsOf(const Scenario& game) {
    if (!game.isLaunched()) throw Failure("the game has not been launched");
    return popups();
}

void openPopup(Scenario& game, Step& step) {
    const int number = step.integer();
    // Both ends are shut out: the number for no popup and the count, which is one past the last.
    // The check has to come before the cast, so that openByNumber() gets a number within the
    // range.
    if (number <= ePOPUP_NUMBER_NONE || number >= kPopupNumberCount) throw Failure("there is no such popup");
    popupsOf(game).openByNumber(static_cast<ePOPUP_NUMBER>(number));
}

void showMessage(Scenario& game, Step& step) {
    // Read into a variable first, because the order in which arguments are evaluated is not fixed
    // and the text could otherwise be read as the title.
    const std::string title = step.word();
    popupsOf(game).fnGamePopupTextPopup(title, step.word());
}

Value topPopup(Scenario& game, Step&) {
    return static_cast<int>(popupsOf(game).fnGetTopPopupKind());
}

Value openPopups(Scenario& game, Step&) {
    const auto& open = popupsOf(game).openPopups();
    // Popups 3 and 7 give "3 7", and no popup gives an empty text, which counts as false. An
    // expected list needs quotes because of its blanks, but a single number does not: the text "3"
    // equals the number 3.
    return fmt::format("{}", fmt::join(std::vector<int>(open.begin(), open.end()), " "));
}

const Verbs kVerbs{
    {"open", "NUMBER: open a popup that takes no arguments, without the buttons that lead to it", openPopup},
    {"notice", "\"TITLE\" \"TEXT\": open the text popup", showMessage},
};

const Probes kProbes{
    {"popup", "the number of the top popup; 0 when none is open", topPopup},
    {"popups", "the numbers of the open popups, bottom first, as a text", openPopups},
    {"covered", "whether a popup or the lock notice is on screen, even if it is closing",
     [](Scenario& game, Step&) -> Value { return popupsOf(game).fnPopupOpenCheck() ? 1 : 0; }},
};

}  // namespace
}  // namespace playtest
