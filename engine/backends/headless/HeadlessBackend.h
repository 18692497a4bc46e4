// Runs the engine with no window, sound or disk, in fixed steps of 1/60 s that also move the wall clock. Everything
// else happens exactly as in the window. The store, the clock and the records last from one run to the next, as a
// device's would. No pixel is decoded unless a picture of the frame is asked for.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/assets/AssetFolder.h"
#include "engine/assets/Texture.h"
#include "engine/backends/headless/ManualClock.h"
#include "engine/backends/headless/RecordedAudio.h"
#include "engine/backends/headless/RecordedDevice.h"
#include "engine/backends/headless/RecordedHost.h"
#include "engine/storage/MemorySettings.h"

namespace engine {

class DrawList;
class Engine;
class OffscreenCanvas;
class TextRasteriser;

class HeadlessBackend {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit HeadlessBackend(std::string assetFolder);
    virtual ~HeadlessBackend();

    MemorySettings& store() { return store_; }
    AssetFolder& assets() { return assets_; }
    ManualClock& clock() { return clock_; }
    RecordedAudio& sounds() { return sounds_; }
    RecordedDevice& machine() { return machine_; }
    RecordedHost& host() { return host_; }

    // These count from the next start.
    void setSeed(std::uint64_t seed) { seed_ = seed; }
    void setWindowSize(Size pixels) { windowSize_ = pixels; }
    void setLanguage(std::string code) { machine_.languageCode = std::move(code); }

    // Starts an engine that has no scene yet.
    void startEngine();
    // Destroys the scene and every singleton. What was not committed stays so.
    void stopEngine();
    bool isRunning() const { return engine_ != nullptr; }

    // Runs before every frame. A test may throw from it, to end a run at exactly that moment.
    std::function<void()> beforeEachFrame;

    void frames(int count = 1);
    // One frame of another length.
    void step(double seconds);

    // The frame as batches of triangles, which takes no OpenGL.
    const DrawList& drawList();
    // Draws a frame's batches on the offscreen OpenGL driver, and returns when they are finished.
    void render(const DrawList& list);
    // The frame as it looks once everything that it draws is ready.
    Image capture();

protected:
    // Throws std::logic_error when no engine has been started.
    Engine& running() const;

private:
    MemorySettings store_;
    AssetFolder assets_;
    ManualClock clock_;
    RecordedAudio sounds_{assets_};
    RecordedDevice machine_;
    RecordedHost host_;
    std::unique_ptr<TextRasteriser> text_;
    std::uint64_t seed_ = 1;
    Size windowSize_{1280, 720};

    std::unique_ptr<DrawList> drawList_;
    std::unique_ptr<OffscreenCanvas> canvas_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine
