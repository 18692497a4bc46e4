// The whole game: its busiest scenes, its longest frames, its start, and how fast it plays with no window.
#include <algorithm>
#include <fstream>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "tools/playtest/bench/Benchmark.h"
#include "tools/playtest/bots/StageRun.h"
#include "tools/playtest/driver/ReturningPlayer.h"
#include "tools/playtest/gallery/Shot.h"

namespace playtest {
namespace {

constexpr int kFramesPerSecond = Session::kFramesPerSecond;
constexpr int kOrdinaryStage = 24;
// Long enough for the renderer to have fetched what the game has loaded, as it does on the title screen.
constexpr int kWarmUpFrames = 180;

struct ReturningGame : Scenario {
    ReturningGame() : Scenario({}) { makeReturningPlayer(*this); }

    void drawFrame() {
        frames(1);
        render(drawList());
    }

    // Only draws, without frames(), so the scene stays where it was staged until the measuring
    // starts.
    void warmUp() {
        for (int frame = 0; frame < kWarmUpFrames; ++frame) render(drawList());
    }
};

double residentMegabytes() {
    double totalPages = 0, residentPages = 0;
    // The first two numbers of statm are the total and the resident size in pages. 25,600 resident
    // pages of 4,096 bytes make 100 MB; a file that cannot be read gives 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Plays on from where a shot of the gallery is staged.
Benchmark busyScene(std::string name, std::string shot, int seconds) {
    // Name and length are captured by value, as the measuring runs long after busyScene() has
    // returned. The shot is looked up only then, because at program start the file that registers
    // it may not have had its turn.
    const auto measure = [shot, seconds]() -> std::vector<Figure> {
        ReturningGame game;
        Shots::find(shot)->stage(game);
        game.warmUp();
        Timings beforeGl(Timings::Clock::Processor), whole(Timings::Clock::Wall);
        std::size_t drawCalls = 0;
        for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
            // Two timings nest: the inner one takes the processor time of the step and of building
            // the list, the outer one the wall time of both and of the rendering. The list is
            // handed out by pointer, so it is built once a frame.
            whole.time([&] {
                const engine::DrawList* list = nullptr;
                beforeGl.time([&] {
                    game.frames(1);
                    list = &game.drawList();
                });
                drawCalls = std::max(drawCalls, list->batches().size());
                game.render(*list);
            });
        }
        // Memory is read while the game is still alive, and is that of the whole process.
        return {{"ms of CPU a frame before GL, 99th percentile", beforeGl.percentile(99), 2},
                {"ms a whole frame, 95th percentile", whole.percentile(95), 16.7},
                {"draw calls, at most", static_cast<double>(drawCalls), 100},
                {"MB resident", residentMegabytes(), 260}};
    };
    return {std::move(name), measure};
}

// The step itself counts as a frame.
Figure longestFrameAfter(ReturningGame& game, const std::string& step, int seconds, const std::string& subject) {
    Timings frames(Timings::Clock::Wall);
    // The step shares a sample with the frame after it, so that loading done by the step itself is
    // not missed.
    frames.time([&] {
        game.perform(step);
        game.drawFrame();
    });
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) frames.time([&] { game.drawFrame(); });
    return {"ms, the longest frame on " + subject, frames.percentile(100), 35};
}

std::vector<Figure> measureHitches() {
    constexpr struct {
        const char* step;
        const char* subject;
    } kPopups[] = {{"tap ui_shop.png", "opening the creature list"},
                   {"tap stage_con_02.png", "opening the options"},
                   {"tap ico_achievement.png", "opening the achievements"},
                   {"open 49", "opening the goods shop"},
                   {"open 43", "opening the start popup"}};
    ReturningGame game;
    storeClears(game, kOrdinaryStage - 1);
    enterAquarium(game);
    // Closes up to three popups that may already cover the screen, so that the first tap reaches
    // what it is meant for.
    game.perform("repeat 3 if covered then back");
    game.wait(5);
    game.warmUp();

    std::vector<Figure> figures;
    for (const auto& [step, subject] : kPopups) {
        figures.push_back(longestFrameAfter(game, step, 1, subject));
        // A step that opened nothing would look fast, so this checks that the popup is there. The
        // check, the closing and the wait fall outside the timing.
        game.perform("expect covered");
        game.pressBack();
        game.wait(1);
    }
    // Comes last, since it leaves the screen that the popups are opened from.
    figures.push_back(longestFrameAfter(game, "screen puzzle", 7, "starting a stage"));
    return figures;
}

std::vector<Figure> measureLaunch() {
    Timings launch(Timings::Clock::Wall);
    // The game is built and destroyed inside the timed work, so both count. With a single sample,
    // every percentile is that sample.
    launch.time([] {
        ReturningGame game;
        game.launch();
        game.perform("wait until state == title");
        game.drawFrame();
    });
    return {{"ms from a later launch to the title, drawn", launch.percentile(100), 350}};
}

std::vector<Figure> measureHeadlessPlay() {
    Session game;
    Timings attempt(Timings::Clock::Processor);
    attempt.time([&] { playStageInGame(game, kOrdinaryStage, Bot::Greedy, 1); });
    const double secondsPlayed = engine::Engine::current().elapsedSeconds();
    // A game that lasted 120 seconds and took 480 ms of CPU gives 4.
    return {{"ms of CPU a second played; 5 is 200 times real time", attempt.percentile(100) / secondsPlayed, 5}};
}

const Benchmarks kBenchmarks{
    busyScene("rainbows", "specials-pair-rainbows", 7),
    busyScene("end-bonus", "board-clear-bonus", 10),
    busyScene("feeding", "aquarium-feeding", 8),
    {"hitches", measureHitches},
    {"launch", measureLaunch},
    {"headless", measureHeadlessPlay},
};

}  // namespace
}  // namespace playtest
