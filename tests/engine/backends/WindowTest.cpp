/*
 * Runs the SDL backend with events that the test itself puts into SDL's queue, then checks its
 * parts one by one: pointer tracking, letterboxing, frame pacing and the mixer. The first test
 * goes through the whole loop, from a posted event to the application's callbacks. The others call
 * one class directly and need no window.
 */
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetFolder.h"
#include "engine/backends/sdl/FramePacer.h"
#include "engine/backends/sdl/Letterbox.h"
#include "engine/backends/sdl/MixerAudio.h"
#include "engine/backends/sdl/PointerInput.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/MethodTableHost.h"
#include "engine/scene/Layer.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

SDL_Event mouse(Uint32 type, Uint8 button, int x, int y) {
    return {.button = {.type = type, .button = button, .x = x, .y = y}};
}

SDL_Event finger(Uint32 type, SDL_FingerID id) {
    return {.tfinger = {.type = type, .fingerId = id}};
}

SDL_Event windowEvent(SDL_WindowEventID id) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
}

void post(std::initializer_list<SDL_Event> events) {
    // SDL copies the event into its queue, so the address of a loop variable is enough.
    for (SDL_Event event : events) SDL_PushEvent(&event);
}

// Writes down what reaches it. Its first frame posts input, and the back key minimises and restores the window.
class Diary final : public Application {
public:
    std::string entries;

    bool applicationDidFinishLaunching() override {
        view().setDesignSize({1280, 720});
        Engine::current().runScene(make<Listener>(*this));
        return true;
    }
    // Each callback posts the event that leads to the next: Escape minimises, going away restores,
    // and coming back quits. The quit is posted only at the end of this chain, so a step that is
    // not delivered also holds up the end of run().
    void applicationDidEnterBackground() override {
        entries += "away ";
        post({windowEvent(SDL_WINDOWEVENT_RESTORED)});
    }
    void applicationWillEnterForeground() override {
        entries += "back again";
        post({{.type = SDL_QUIT}});
    }

private:
    struct Listener final : Layer {
        explicit Listener(Diary& diary) : diary(diary) {
            setTouchEnabled(true);
            setKeypadEnabled(true);
            post({mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 160, 90),
                  {.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}}});
        }
        bool onTouchBegan(const Touch& touch) override {
            diary.entries += stringf("touch %g,%g ", touch.location.x, touch.location.y);
            return true;
        }
        void onKeyReleased(Key) override {
            diary.entries += "key ";
            post({windowEvent(SDL_WINDOWEVENT_MINIMIZED)});
        }
        Diary& diary;
    };
};

TEST(Window, CarriesInputAndMinimisingToTheGameEvenWithNoAudioDevice) {
    // The override priority wins over environment variables, so the machine's own settings cannot
    // change the driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // No driver has this name, so audio cannot open and the run has to go on without it.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none at all", SDL_HINT_OVERRIDE);
    const TemporaryFolder folder;
    SdlBackend backend({.dataFolder = folder.path(), .windowSize = {640, 360}});
    Diary diary;
    MethodTableHost host;
    EXPECT_TRUE(backend.run(diary, host));
    // The window is half the design size and its y runs down: 160 * 2 = 320 and 720 - 90 * 2 =
    // 540.
    EXPECT_EQ(diary.entries, "touch 320,540 key away back again");
}

TEST(Window, OnePointerIsFollowedAtATime) {
    // Each row depends on those before it. Finger 1 is followed until it lifts, and everything
    // else is ignored meanwhile. The last row leaves the mouse button down, so that the first
    // cancel() has a touch to end and the second has none.
    const std::pair<SDL_Event, std::optional<TouchPhase>> steps[] = {
        {mouse(SDL_MOUSEMOTION, 0, 5, 5), {}},
        {mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5), {}},
        {finger(SDL_FINGERDOWN, 1), TouchPhase::Began},
        {finger(SDL_FINGERDOWN, 2), {}},
        {mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 5), {}},
        {finger(SDL_FINGERMOTION, 1), TouchPhase::Moved},
        {finger(SDL_FINGERUP, 1), TouchPhase::Ended},
        {finger(SDL_FINGERUP, 2), {}},
        {mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5), TouchPhase::Began},
    };
    PointerInput input;
    // Must stay a reference: the failure message finds the row number by subtracting addresses
    // within the array.
    for (const auto& step : steps) {
        const auto change = input.read(step.first, {100, 100});
        EXPECT_EQ(change ? std::optional(change->phase) : std::nullopt, step.second) << &step - steps;
    }
    EXPECT_EQ(input.cancel()->phase, TouchPhase::Cancelled);
    EXPECT_FALSE(input.cancel());
}

TEST(Window, ResizingKeepsThePicturesShapeAndItsTouches) {
    const Letterbox picture({1280, 720}, {640, 640});
    // The scale is 640 / 1280 = 0.5, so the picture is 360 high and the remaining 280 is split
    // into bars of 140.
    EXPECT_EQ(picture.viewport(), (Rect{{0, 140}, {640, 360}}));
    // The point is given as fractions of the window from its top. This one is the picture's top
    // right corner, so it maps to (10 + 1280, 20 + 720).
    EXPECT_EQ(picture.toWorld({1.f, 140.f / 640}, {{10, 20}, {1280, 720}}), (Vec2{1290, 740}));
}

TEST(Window, FramesNeverComeFasterThanSixtyASecondAndAStallIsCapped) {
    const auto start = std::chrono::steady_clock::now();
    FramePacer pacer;
    for (int frame = 0; frame < 12; ++frame) pacer.awaitFrame();
    // Twelve frames at sixty a second take 200 ms, and the limit leaves one for rounding.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 199ms);

    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(pacer.awaitFrame(), FramePacer::kLongestFrame);
}

TEST(Mixer, AnIdStopsItsOwnSoundAlone) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    AssetFolder files(AssetFolder::locate("shoalkin"));
    MixerAudio mixer(files);
    const SoundId music = mixer.play("sound/BGM.ogg", true);
    const SoundId stopped = mixer.play("sound/Balloon.ogg", true);
    mixer.stop(stopped);
    const SoundId onTheSameChannel = mixer.play("sound/Balloon.ogg", true);
    // The id is already spent. Stopping it again must not touch the newer sound, even if that
    // sound took over the freed channel.
    mixer.stop(stopped);
    mixer.stop(kNoSound);
    // The checks below therefore also show that a paused sound still counts as playing.
    mixer.pauseAll();

    EXPECT_FALSE(mixer.isPlaying(stopped));
    EXPECT_TRUE(mixer.isPlaying(onTheSameChannel));
    EXPECT_TRUE(mixer.isPlaying(music));
    mixer.stop(music);
    EXPECT_FALSE(mixer.isPlaying(music));
    EXPECT_EQ(mixer.play("sound/absent.ogg"), kNoSound);
}

}  // namespace
}  // namespace engine
