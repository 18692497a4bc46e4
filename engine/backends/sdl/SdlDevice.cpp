#include "engine/backends/sdl/SdlDevice.h"

#include <array>
#include <cstdio>
#include <memory>

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string preferredLanguage() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    const bool named = locale && locale->language && SDL_islower(locale->language[0]);
    return named ? locale->language : "en";
}

// Where the processes that this one started are listed: a box on an X11 display is shown by one of them.
char childrenListPath[64];

// Ends the children with the same signal, and then this process.
void endWithChildren(int signal) {
    const int list = open(childrenListPath, O_RDONLY | O_CLOEXEC);
    if (list >= 0) {
        char digits[256];
        const ssize_t length = read(list, digits, sizeof digits - 1);
        close(list);
        pid_t child = 0;
        for (ssize_t at = 0; at <= length; ++at) {
            if (at < length && digits[at] >= '0' && digits[at] <= '9') {
                child = child * 10 + (digits[at] - '0');
                continue;
            }
            if (child > 0) kill(child, signal);
            child = 0;
        }
    }
    raise(signal);
}

// The game ends on SIGINT and SIGTERM through its frame loop, which stands still while a message box waits for its
// button. Meanwhile they end the program and its box at once, so that a logout is not held up. A signal that the
// program was started to ignore stays ignored.
class EndingSignalsEndAtOnce {
public:
    EndingSignalsEndAtOnce() {
        std::snprintf(childrenListPath, sizeof childrenListPath, "/proc/self/task/%d/children", getpid());
        struct sigaction ending {};
        ending.sa_handler = endWithChildren;
        ending.sa_flags = SA_RESETHAND | SA_NODEFER;
        for (std::size_t index = 0; index < kSignals.size(); ++index) {
            sigaction(kSignals[index], nullptr, &saved_[index]);
            if (saved_[index].sa_handler != SIG_IGN) sigaction(kSignals[index], &ending, nullptr);
        }
    }
    ~EndingSignalsEndAtOnce() {
        for (std::size_t index = 0; index < kSignals.size(); ++index)
            sigaction(kSignals[index], &saved_[index], nullptr);
    }
    EndingSignalsEndAtOnce(const EndingSignalsEndAtOnce&) = delete;
    EndingSignalsEndAtOnce& operator=(const EndingSignalsEndAtOnce&) = delete;

private:
    static constexpr std::array kSignals{SIGINT, SIGTERM};
    std::array<struct sigaction, kSignals.size()> saved_{};
};

}  // namespace

SdlDevice::SdlDevice(SDL_Window* window, std::string language, std::string version)
    : window_(window),
      language_(language.empty() ? preferredLanguage() : std::move(language)),
      version_(std::move(version)) {}

void SdlDevice::showMessageBox(std::string_view message, std::string_view title) {
    const std::string text(message), caption(title);
    const EndingSignalsEndAtOnce endingSignals;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(), window_) != 0) {
        logError("%s: %s\n(this message could not be shown: %s)", caption.c_str(), text.c_str(), SDL_GetError());
    }
}

// The system's opener would just as readily run a local file, so only web addresses reach it.
bool SdlDevice::openUrl(std::string_view url) {
    const bool isWebPage = url.starts_with("https://") || url.starts_with("http://");
    return isWebPage && SDL_OpenURL(std::string(url).c_str()) == 0;
}

}  // namespace engine
