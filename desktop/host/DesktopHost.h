#pragma once

#include "desktop/host/OfflineHost.h"
#include "desktop/host/SavedGameFile.h"

namespace shoalkin {

// The host of the desktop program. Its saved game is one file in the player's data folder.
class DesktopHost : public OfflineHost {
public:
    struct Options {
        std::string dataFolder;
        engine::Size displaySize{1280.f, 720.f};
        // Ends the main loop after the current frame.
        std::function<void()> quit;
    };

    explicit DesktopHost(Options options);

    // "BR" of "pt_BR.UTF-8"; empty when the locale names no country.
    static std::string countryOfLocale(std::string_view locale);

private:
    std::optional<std::string> readSavedGame() override { return savedGame_.read(); }
    bool writeSavedGame(const std::string& text) override { return savedGame_.write(text); }
    void quit() override;

    SavedGameFile savedGame_;
    std::function<void()> quit_;
};

}  // namespace shoalkin
