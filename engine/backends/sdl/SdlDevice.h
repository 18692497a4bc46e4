// The desktop as the game sees it: its language, message boxes and the web browser.
#pragma once

#include "engine/services/Device.h"

struct SDL_Window;

namespace engine {

class SdlDevice final : public Device {
public:
    // An empty language stands for the user's own.
    SdlDevice(SDL_Window* window, std::string language, std::string version);

    std::string language() const override { return language_; }
    std::string appVersion() const override { return version_; }
    void showMessageBox(std::string_view message, std::string_view title) override;
    bool openUrl(std::string_view url) override;

private:
    SDL_Window* window_;
    std::string language_;
    std::string version_;
};

}  // namespace engine
