// Runs a game in a desktop window, with sound, the mouse or a touch screen, and a settings store on disk. Esc is the
// back key, and minimising the window sends the game to the background, where it sleeps.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class Application;
class HostBridge;

class SdlBackend {
public:
    struct Options {
        std::string title;
        std::string version;
        std::string assetFolder;
        // A path among the assets.
        std::string icon;
        std::string dataFolder;
        // Empty for the user's own.
        std::string language;
        Size windowSize{1280, 720};
        bool fullscreen = false;
    };

    // Throws std::runtime_error, with a line fit for the player, when the game cannot run here.
    explicit SdlBackend(const Options& options);
    ~SdlBackend();

    // Returns when the window is closed or `quit` is called; false if the application would not start.
    bool run(Application& application, HostBridge& host);
    // Ends the run after the current frame.
    void quit();

    Size windowPixels() const;

private:
    class Machine;
    std::unique_ptr<Machine> machine_;
};

}  // namespace engine
