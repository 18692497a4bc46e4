/*
 * Builds the window, renderer, sound, settings and other services in one `Machine`, and runs the
 * game's frame loop on them. Each turn waits for the pacer, takes in the pending events, then
 * steps the engine, draws its list into the letterboxed picture and swaps the window. Touches and
 * keys are only queued on the engine, which handles them in its next step. `quitting_` and
 * `inBackground_` steer the loop: the first ends it, the second makes it wait for events and run
 * no frames.
 */
#include "engine/backends/sdl/SdlBackend.h"

#include <cmath>
#include <random>
#include <utility>

#include "engine/assets/AssetFolder.h"
#include "engine/assets/Png.h"
#include "engine/audio/SilentAudio.h"
#include "engine/backends/WindowSize.h"
#include "engine/backends/gl/GlRenderer.h"
#include "engine/backends/gl/GlWindow.h"
#include "engine/backends/sdl/FramePacer.h"
#include "engine/backends/sdl/Letterbox.h"
#include "engine/backends/sdl/MixerAudio.h"
#include "engine/backends/sdl/PointerInput.h"
#include "engine/backends/sdl/SdlDevice.h"
#include "engine/backends/sdl/SystemClock.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DiskSettings.h"
#include "engine/text/PangoRasteriser.h"

namespace engine {
namespace {

// Steps in one unit of scale. At a scale of 1.3, 1.3 * 64 = 83.2 is rounded up to 84, and 84 / 64
// gives 1.3125, so the frame size is never below the picture's.
constexpr float kScaleSteps = 64.f;

std::unique_ptr<Audio> openAudio(Files& files) {
    try {
        return std::make_unique<MixerAudio>(files);
    } catch (const std::runtime_error& error) {
        // Only a std::runtime_error leads to silence; another kind of exception still ends the
        // construction of the backend.
        logInfo("playing without sound: %s", error.what());
        return std::make_unique<SilentAudio>(files);
    }
}

// Waiting for a monitor slower than the game would slow the game down.
void syncWithMonitor(SDL_Window* window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // The one frame of slack lets in a monitor whose rate is reported rounded down, such as 59 for
    // 59.94 Hz. An unknown rate is 0 in SDL, which turns the waiting off.
    SDL_GL_SetSwapInterval(mode.refresh_rate >= FramePacer::kFramesPerSecond - 1 ? 1 : 0);
}

void setIcon(SDL_Window* window, Files& files, const std::string& path) {
    Image icon = png::decode(files.read(path).value_or(""));
    // The surface borrows the pixels of `icon`, which must therefore outlive it. SDL copies the
    // picture into the window, so both can go at the end.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon.pixels.empty()) SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

class SdlBackend::Machine {
public:
    explicit Machine(const Options& options)
        : dataFolder_(options.dataFolder),
          files_(options.assetFolder),
          window_(options.title, options.windowSize,
                  options.fullscreen ? GlWindow::Kind::Fullscreen : GlWindow::Kind::Resizable),
          device_(window_.handle(), options.language, options.version),
          settings_(dataFolder_.path(),
                    [this, title = options.title](const std::string& text) { device_.showMessageBox(text, title); }),
          audio_(openAudio(files_)),
          launchSize_(window_.sizeInPixels()) {
        SDL_SetWindowMinimumSize(window_.handle(), kShortestWindowSide, kShortestWindowSide);
        setIcon(window_.handle(), files_, options.icon);
        // SDL turns text input on by itself on a desktop, and key presses would go on producing
        // text events.
        SDL_StopTextInput();
        syncWithMonitor(window_.handle());
    }

    bool run(Application& application, HostBridge& host) {
        const Services services{&settings_, &files_, &clock_, audio_.get(), &device_, &host, &text_};
        // The engine must exist before the application launches, since `view()` and its kin reach
        // it through `Engine::current`. Being local, it is destroyed on return, while the services
        // it points to are still alive.
        Engine engine(services, launchSize_, std::random_device()());
        if (!application.applicationDidFinishLaunching()) return false;

        pacer_.restart();
        while (!quitting_) {
            const float seconds = pacer_.awaitFrame();
            handleEvents(application);
            // The events may just have asked to quit, in which case no further frame is run.
            if (!quitting_) runFrame(engine, seconds);
        }
        return true;
    }

    void quit() { quitting_ = true; }
    Size windowPixels() const { return window_.sizeInPixels(); }

private:
    Letterbox letterbox() const { return {launchSize_, window_.sizeInPixels()}; }

    void runFrame(Engine& engine, float seconds) {
        const Letterbox picture = letterbox();
        // A scale in binary fractions multiplies exactly, so resizing never moves the visible rectangle.
        view().setFrameSize(launchSize_ * (std::ceil(picture.scale() * kScaleSteps) / kScaleSteps));
        engine.step(seconds);
        engine.draw(drawList_);
        renderer_.draw(drawList_, picture.viewport());
        SDL_GL_SwapWindow(window_.handle());
    }

    // In the background this sleeps until the window is back.
    void handleEvents(Application& application) {
        SDL_Event event;
        // The condition is worked out anew for each event, so the one that brings the window back
        // also ends the sleep: the rest of the queue is polled and the loop returns to its frames.
        while (!quitting_ && (inBackground_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
            if (event.type == SDL_QUIT) quit();
            if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event.window, application);
            // Acting on release means that a held key, which repeats only its presses, counts
            // once.
            if (event.type == SDL_KEYUP && isBackKey(event.key.keysym.sym)) Engine::current().queueKey(Key::Back);
            queueTouch(pointer_.read(event, window_.sizeInPoints()));
        }
    }

    static bool isBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

    void handleWindowEvent(const SDL_WindowEvent& event, Application& application) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: return enterBackground(application);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: return enterForeground(application);
            // The release may go to another window. Without a cancel the pointer would stay down
            // and shut out every other one.
            case SDL_WINDOWEVENT_FOCUS_LOST: return queueTouch(pointer_.cancel());
            case SDL_WINDOWEVENT_DISPLAY_CHANGED: return syncWithMonitor(window_.handle());
            default: return;
        }
    }

    void enterBackground(Application& application) {
        // Minimising can bring both a minimised and a hidden event; only the first gets past here.
        if (std::exchange(inBackground_, true)) return;
        queueTouch(pointer_.cancel());
        application.applicationDidEnterBackground();
        // The engine commits settings at the end of a step, and no step comes during the sleep.
        // This follows the application's call so that what it changes there is included.
        settings_.flush();
        settings_.commit();
    }

    void enterForeground(Application& application) {
        // Windows are also shown or maximised without having been in the background, and then
        // there is nothing to resume.
        if (!std::exchange(inBackground_, false)) return;
        application.applicationWillEnterForeground();
        pacer_.restart();
    }

    void queueTouch(const std::optional<PointerInput::Change>& change) {
        if (!change) return;
        // The place is a fraction of the whole window, so it goes through the current letterbox to
        // reach the part of the world in view.
        Engine::current().queueTouch(change->phase, letterbox().toWorld(change->place, view().visibleRect()));
    }

    // Members are built in this order and destroyed in reverse. `device_` needs the window's
    // handle, the settings' message callback needs `device_`, and `audio_` and `text_` hold on to
    // `files_`.
    DataFolder dataFolder_;
    AssetFolder files_;
    GlWindow window_;
    GlRenderer renderer_;
    SdlDevice device_;
    DiskSettings settings_;
    std::unique_ptr<Audio> audio_;
    SystemClock clock_;
    PangoRasteriser text_{files_};
    Size launchSize_;

    DrawList drawList_;
    FramePacer pacer_;
    PointerInput pointer_;
    bool inBackground_ = false;
    // Not reset by `run`: a quit during launch means that no frame is run, though `run` still
    // returns true.
    bool quitting_ = false;
};

SdlBackend::SdlBackend(const Options& options) : machine_(std::make_unique<Machine>(options)) {}

// Defined here because the unique_ptr can only delete `Machine` where its definition is known.
SdlBackend::~SdlBackend() = default;

bool SdlBackend::run(Application& application, HostBridge& host) {
    return machine_->run(application, host);
}

void SdlBackend::quit() {
    machine_->quit();
}

Size SdlBackend::windowPixels() const {
    return machine_->windowPixels();
}

}  // namespace engine
