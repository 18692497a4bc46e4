// The desktop program: reads its options, opens a window and runs the game in it.
#include <cstdio>

#include <CLI/CLI.hpp>

#include "desktop/host/DesktopHost.h"
#include "engine/assets/AssetFolder.h"
#include "engine/backends/WindowSize.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/core/app/Application.h"

namespace {

using engine::SdlBackend;

constexpr const char* kProgramName = "shoalkin";
// Distinguishes a mistyped command line from a game that failed, which exits with EXIT_FAILURE.
constexpr int kBadUsage = 2;

// The parser stores references into `options`, which must therefore outlive the parsing. Values
// already there serve as defaults.
void declareOptions(CLI::App& parser, SdlBackend::Options& options) {
    const auto setSize = [&options](const std::string& text) {
        const auto size = engine::readWindowSize(text);
        // A ValidationError is also a ParseError, so `main` reports it as bad usage.
        if (!size) throw CLI::ValidationError("--size", "wanted a size such as 1280x720, found '" + text + "'");
        options.windowSize = *size;
    };
    parser.add_option("--data-dir", options.dataFolder, "Where saves are kept")
        ->type_name("DIR")
        ->capture_default_str();
    parser.add_option("--language", options.language, "The system language to assume, such as en or ko")
        ->type_name("CODE");
    parser.add_option_function<std::string>("--size", setSize, "The window's size (1280x720)")->type_name("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_flag_callback(
        "--verbose", [] { engine::setLogVerbose(true); }, "Print the game's log");
    // Title and version are joined here, so both must be filled in before this function is called.
    parser.set_version_flag("--version", options.title + " " + options.version, "Print the version and exit");
}

void play(const SdlBackend::Options& options) {
    // Checked before the backend exists, so that no window opens for a game without assets.
    if (options.assetFolder.empty()) {
        throw std::runtime_error("cannot find the game's assets beside the program; scripts/play builds them");
    }
    // Must come before the host, which takes the window's pixel size from it and whose quit
    // callback refers to it. Destruction runs the other way: application, host, backend.
    SdlBackend backend(options);
    shoalkin::DesktopHost host({options.dataFolder, backend.windowPixels(), [&backend] { backend.quit(); }});
    const auto application = shoalkin::makeApplication();
    if (!backend.run(*application, host)) throw std::runtime_error("the game could not start");
}

int complain(const std::exception& error, int status) {
    std::fprintf(stderr, "%s: %s\n", kProgramName, error.what());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    SdlBackend::Options options{.title = "Shoalkin",
                                .version = SHOALKIN_VERSION,
                                .assetFolder = engine::AssetFolder::locate(kProgramName),
                                .icon = "icon.png",
                                .dataFolder = engine::DataFolder::defaultPath(kProgramName)};
    CLI::App parser("A match-3 puzzle game whose rewards fill an aquarium.", kProgramName);
    declareOptions(parser, options);
    try {
        parser.parse(argc, argv);
        play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version arrive as exceptions too. Success derives from ParseError, so it has to
        // be caught first, or asking for help would be reported as bad usage.
        return parser.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        // ParseError is in turn a runtime_error; with the next handler placed before this one, a
        // usage mistake would exit with EXIT_FAILURE.
        return complain(error, kBadUsage);
    } catch (const std::runtime_error& error) {
        return complain(error, EXIT_FAILURE);
    }
}
