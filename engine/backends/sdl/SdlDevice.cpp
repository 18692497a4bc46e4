#include "engine/backends/sdl/SdlDevice.h"

#include <memory>

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string preferredLanguage() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    const bool named = locale && locale->language && SDL_islower(locale->language[0]);
    return named ? locale->language : "en";
}

}  // namespace

SdlDevice::SdlDevice(SDL_Window* window, std::string language, std::string version)
    : window_(window),
      language_(language.empty() ? preferredLanguage() : std::move(language)),
      version_(std::move(version)) {}

void SdlDevice::showMessageBox(std::string_view message, std::string_view title) {
    const std::string text(message), caption(title);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(), window_) != 0) {
        logError("%s: %s", caption.c_str(), text.c_str());
    }
}

// The system's opener would just as readily run a local file, so only web addresses reach it.
bool SdlDevice::openUrl(std::string_view url) {
    const bool isWebPage = url.starts_with("https://") || url.starts_with("http://");
    return isWebPage && SDL_OpenURL(std::string(url).c_str()) == 0;
}

}  // namespace engine
