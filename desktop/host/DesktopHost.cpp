/*
 * Ties the host to one desktop machine: the saved game is a file in the data folder, the country
 * is read from the environment once at construction, and quitting is left to the callback from the
 * options.
 */
#include "desktop/host/DesktopHost.h"

#include <cstdlib>

namespace shoalkin {
namespace {

std::string_view userLocale() {
    // POSIX precedence, strongest first; a variable set to an empty text counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

DesktopHost::DesktopHost(Options options)
    : savedGame_(options.dataFolder + "/saved-game.txt"), quit_(std::move(options.quit)) {
    facts.displaySize = options.displaySize;
    facts.country = countryOfLocale(userLocale());
}

std::string DesktopHost::countryOfLocale(std::string_view locale) {
    // Codeset and modifier are cut first: "de_AT.UTF-8@euro" becomes "de_AT" and gives "AT", while
    // "C" has no underscore and gives nothing.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = locale.find('_');
    return separator == std::string_view::npos ? "" : std::string(locale.substr(separator + 1));
}

void DesktopHost::quit() {
    if (quit_) quit_();
}

}  // namespace shoalkin
