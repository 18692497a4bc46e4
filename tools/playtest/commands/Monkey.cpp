// Plays the whole game as nobody would: random touches, drags and back keys, leaving and coming back, restarts and
// crashes, clocks that jump either way and a host that answers late, wrongly or not at all. Each life starts from
// one of a few stores and lasts ten simulated minutes. Besides crashes it looks for a game that cannot be brought back
// to a playable screen, and for holdings that turn negative or are lost over a restart.
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "desktop/host/StandInHost.h"
#include "engine/core/Log.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/core/user/SettingsKeys.h"
#include "game/ui/GamePopupMgr.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/bots/ParallelRuns.h"
#include "tools/playtest/driver/Holdings.h"
#include "tools/playtest/driver/Pupil.h"
#include "tools/playtest/driver/ReturningPlayer.h"
#include "tools/playtest/driver/Session.h"

namespace playtest {
namespace {

using namespace shoalkin;

constexpr double kLifeMinutes = 10;
// Random input may well keep a popup open for a while; this long without a playable screen, the monkey tries to get
// back on purpose, and only then calls the game stuck.
constexpr double kStuckSeconds = 240;
constexpr engine::Size kScreen{1280.f, 720.f};

struct LifeReport {
    bool sound = false;
    int actions = 0;
    int restarts = 0;
    int playableFrames = 0;
    int boardFrames = 0;
    char problem[160] = {};
};

// The stores a life may start from.
enum class Start { Fresh, Returning, MidCampaign, Rich, Count };

// In the order of Start, whose value is the index. The 37 here and the number of clears in prepare
// have to change together.
constexpr std::array<const char*, static_cast<int>(Start::Count)> kStartNames{"a new player", "a returning player",
                                                                              "37 stages cleared", "a rich player"};

// The same seed starts from the same store, so that a life can be played again on its own.
Start startOf(int seed) {
    // Seeds go round the four starts: 4 is a new player, 5 a returning one, 6 has 37 stages
    // cleared and 7 is rich.
    return static_cast<Start>(seed % static_cast<int>(Start::Count));
}

// One life: it repeats an action drawn by chance and a check of the game's state until its time is
// up or a problem is noted. Its choices come from one generator, so the order of draws is part of
// what a seed means: an extra draw in one action changes what follows it.
class Monkey {
public:
    Monkey(Session& game, std::uint64_t seed) : game_(game), random_(seed) {}

    LifeReport live(Start start) {
        prepare(start);
        game_.launch();
        // Only time spent in wait() counts. The last action may run past the limit, as the time is
        // looked at between actions.
        const int frames = static_cast<int>(kLifeMinutes * 60 * engine::HeadlessBackend::kFramesPerSecond);
        while (elapsedFrames_ < frames && report_.problem[0] == 0) {
            act();
            ++report_.actions;
            check();
        }
        if (report_.problem[0] == 0) report_.sound = true;
        return report_;
    }

private:
    void prepare(Start start) {
        // The game's seed is the first draw, made before the early return, so that a fresh start
        // gets one too.
        game_.setSeed(random_());
        if (start == Start::Fresh) return;
        makeReturningPlayer(game_);
        if (start == Start::MidCampaign) storeClears(game_, 37);
        if (start == Start::Rich) {
            storeClears(game_, 120);
            game_.store().setInt(key::kCoins, 250000);
            game_.store().setInt(key::kJewels, 900);
        }
        // startAgain holds a crash to the committed values, so the prepared store is committed
        // before the game is launched on it.
        game_.store().flush();
        game_.store().commit();
    }

    double uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }
    engine::Vec2 anywhere() {
        return {static_cast<float>(uniform(0, kScreen.width)), static_cast<float>(uniform(0, kScreen.height))};
    }

    // Frames that run elsewhere, as in waitUntil, are left out of elapsedFrames_, which measures
    // the monkey's own waits and not all that the game has played.
    void wait(double seconds) {
        const int before = elapsedFrames_;
        game_.wait(seconds);
        elapsedFrames_ = before + static_cast<int>(seconds * engine::HeadlessBackend::kFramesPerSecond);
    }

    void act() {
        // Each range is a share of 1000: 380 rolls for blind taps, 220 for things shown, 100 for
        // swipes and so on, down to 4 for a restart. Of these, 996 and 997 quit the game, while
        // 998 and 999 kill it. A new action has to take its share from another.
        const int roll = below(1000);
        if (roll < 380) return tapAnywhere();
        if (roll < 600) return tapSomethingShown();
        if (roll < 700) return swipe();
        if (roll < 780) return game_.pressBack(), wait(0.1);
        if (roll < 900) return wait(uniform(0.2, 4));
        if (roll < 930) return followTheGuide();
        if (roll < 960) return startAStage();
        if (roll < 975) return leaveAndReturn();
        if (roll < 985) return jumpTheClock();
        if (roll < 996) return scriptTheHost();
        return startAgain(roll < 998);
    }

    // The way to the board, which random taps seldom find.
    void startAStage() {
        // The text is looked for after the first tap has had a second and a half to work, so it
        // can be found on what that tap opened.
        for (const char* button : {"play.png", "Play"}) {
            const std::vector<engine::Node*> shown =
                (std::string_view(button).ends_with(".png") ? NodeQuery::picture(button) : NodeQuery::text(button))
                    .matches(game_.scene());
            if (!shown.empty()) game_.tap(*shown.front());
            wait(1.5);
        }
    }

    void tapAnywhere() {
        game_.tap(anywhere());
        wait(uniform(0.05, 0.6));
    }

    // Something that the screen shows by name: a button, most likely.
    void tapSomethingShown() {
        const std::vector<engine::Node*> shown = NodeQuery::name("*Button*").matches(game_.scene());
        if (shown.empty()) return tapAnywhere();
        game_.tap(*shown[static_cast<std::size_t>(below(static_cast<int>(shown.size())))]);
        wait(uniform(0.1, 1));
    }

    // Mostly short strokes, which on the board are swaps.
    void swipe() {
        const engine::Vec2 from = anywhere();
        // Three strokes in four are short, up to 80 units along each axis; the others reach up to
        // 600.
        const bool shortStroke = below(4) != 0;
        const float reach = shortStroke ? 80.f : 600.f;
        const engine::Vec2 by{static_cast<float>(uniform(-reach, reach)), static_cast<float>(uniform(-reach, reach))};
        game_.drag(from, from + by, uniform(0.05, 0.5));
        wait(uniform(0.1, 1.5));
    }

    void followTheGuide() {
        try {
            followArrow(game_);
        } catch (const Failure&) {
            // No arrow showed: the guide had nothing to say.
        }
        wait(0.5);
    }

    void leaveAndReturn() {
        game_.enterBackground();
        // One absence in three lasts from ten minutes to two hours, the others up to a minute. The
        // clock is moved while the game is in the background, so the game finds the time gone when
        // it returns.
        const double away = below(3) == 0 ? uniform(600, 7200) : uniform(1, 60);
        game_.clock().advance(away);
        wait(0.2);
        game_.enterForeground();
        wait(uniform(0.5, 3));
    }

    void jumpTheClock() {
        static constexpr std::array<double, 6> kJumps{-86400 * 2, -3600, -60, 1800, 86400, 86400 * 8};
        game_.clock().advance(kJumps[static_cast<std::size_t>(below(kJumps.size()))] + uniform(-30, 30));
        wait(0.5);
    }

    void scriptTheHost() {
        using Request = OfflineHost::Request;
        using Outcome = HostReply::Outcome;
        StandInHost& host = game_.standIn();
        // The counts 4 and 3 are tied to the enums behind the casts; a value added at the end of
        // either is not drawn until its count is raised.
        const auto request = static_cast<Request>(below(4));
        const auto outcome = static_cast<Outcome>(below(3));
        host.script.replies[request] = {outcome, 1 + below(600)};
        host.script.videoState = below(3);
    }

    void startAgain(bool gently) {
        // A clean quit has to keep all the holdings in the store at that time, a crash only those
        // that were committed.
        const Holdings before = Holdings::of(gently ? game_.store().values() : game_.store().committed());
        gently ? game_.quit() : game_.kill();
        // Read before the launch, as the new run may change the holdings at once. A loss returns
        // without launching again, and the noted problem then ends the life.
        const Holdings after = Holdings::of(game_.store().values());
        if (const std::string lost = after.differenceFrom(before); !lost.empty())
            return fail(lost + (gently ? " over a restart" : " over a crash"));
        ++report_.restarts;
        game_.launch();
        wait(1);
    }

    bool isPlayable() const { return game_.isOnAScreen() && popups().fnGetTopPopupKind() == ePOPUP_NUMBER_NONE; }

    void check() {
        if (!game_.isLaunched()) return;
        // The whole span since the last check is credited to the screen found at its end: after a
        // wait of three seconds that ends on a playable screen, all three count as playable.
        const int sinceLastCheck = elapsedFrames_ - std::exchange(lastChecked_, elapsedFrames_);
        for (const auto& [name, count] : {std::pair{"coins", userData().getCoinCount()},
                                          {"jewels", userData().getJewelryCnt()},
                                          {"hearts", userData().getHeartCnt()}}) {
            if (count < 0) return fail(fmt::format("the player holds {} {}", count, name));
        }
        for (std::size_t i = 0; const int count : Holdings::of(game_.store().values()).counts) {
            if (count < 0) return fail(fmt::format("the store holds {} as {}", Holdings::kCountKeys[i], count));
            ++i;
        }
        if (isPlayable()) {
            report_.playableFrames += sinceLastCheck;
            if (runState().geteGameState() == eGAME_STATE_PUZZLE) report_.boardFrames += sinceLastCheck;
            lastPlayable_ = elapsedFrames_;
            return;
        }
        // The way back is tried only once the limit is passed, and finding it sets lastPlayable_
        // anew, so a life can get stuck and free itself more than once.
        if (secondsSince(lastPlayable_) > kStuckSeconds && !findTheWayBack()) {
            fail(fmt::format("no playable screen for {:.0f} s, even after the back key; the top popup is {}",
                             secondsSince(lastPlayable_), static_cast<int>(popups().fnGetTopPopupKind())));
        }
    }

    // What a patient player would do: the back key, a tap on the middle and on whatever the guide points at.
    bool findTheWayBack() {
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (isPlayable()) break;
            // Attempts 2, 5, 8 and so on follow the guide and the others press back; attempts 3,
            // 7, 11 and so on also tap the middle.
            attempt % 3 == 2 ? followTheGuide() : (game_.pressBack(), wait(1.5));
            if (attempt % 4 == 3) game_.tap({kScreen.width / 2, kScreen.height / 2}), wait(1);
        }
        const bool found = game_.waitUntil([&] { return isPlayable(); }, 30);
        if (found) lastPlayable_ = elapsedFrames_;
        return found;
    }

    double secondsSince(int frame) const {
        return static_cast<double>(elapsedFrames_ - frame) / engine::HeadlessBackend::kFramesPerSecond;
    }

    void fail(const std::string& problem) {
        std::snprintf(report_.problem, sizeof report_.problem, "after %d actions: %s", report_.actions,
                      problem.c_str());
    }

    Session& game_;
    std::mt19937_64 random_;
    LifeReport report_;
    int elapsedFrames_ = 0;
    int lastPlayable_ = 0;
    int lastChecked_ = 0;
};

Outcome runMonkey(int minutes, int firstSeed, int jobs) {
    // Part lives are dropped, but at least one is played: 35 minutes give three lives, 5 give one.
    const int lives = std::max(1, static_cast<int>(minutes / kLifeMinutes));
    const auto live = [&](Session&, int index) {
        // The worker's session is left alone; each life makes one of its own.
        Session game;
        const int seed = firstSeed + index;
        return Monkey(game, static_cast<std::uint64_t>(seed)).live(startOf(seed));
    };
    const std::vector<LifeReport> reports = runInParallel<LifeReport>(lives, jobs, live);

    int sound = 0;
    int actions = 0;
    int restarts = 0;
    double playable = 0;
    double onBoard = 0;
    for (int index = 0; const LifeReport& report : reports) {
        actions += report.actions;
        restarts += report.restarts;
        playable += report.playableFrames;
        onBoard += report.boardFrames;
        if (report.sound) {
            ++sound;
        } else {
            // The life at index 3 of a run from seed 10 had seed 13, and the printed command plays
            // that one life again, since ten minutes make one life.
            fmt::print("FAIL  from {}: {}\n      playtest monkey --minutes {} --seed {}\n",
                       kStartNames[static_cast<std::size_t>(startOf(firstSeed + index))], report.problem, kLifeMinutes,
                       firstSeed + index);
        }
        ++index;
    }
    // The planned time, not the time played: a life that crashed reports no frames but still
    // counts here, which lowers both shares.
    const double frames = lives * kLifeMinutes * 60 * engine::HeadlessBackend::kFramesPerSecond;
    fmt::print(
        "{} lives of {} simulated minutes: {} actions, {} restarts, {:.0f}% of the time on a playable screen, "
        "{:.0f}% on the board\n",
        lives, kLifeMinutes, actions, restarts, 100 * playable / frames, 100 * onBoard / frames);
    return Outcome::tally(sound, lives - sound);
}

Command::Action declare(CommandLine& line) {
    const auto& minutes = line.number("--minutes", "Simulated minutes to play, in lives of ten", 10);
    const auto& seed = line.number("--seed", "The seed of the first life", 1);
    const auto& jobs = line.number("--jobs", "Lives at a time; one for each core unless given");
    const auto& verbose = line.flag("--verbose", "Print the game's log");
    return [&] {
        // Set before the workers are forked, so that they inherit it.
        engine::setLogVerbose(verbose);
        return runMonkey(minutes, seed, jobs);
    };
}

const Commands kCommands{
    {"monkey", "Touch anything at random, leave, come back and crash, looking for a stuck game or lost holdings",
     declare}};

}  // namespace
}  // namespace playtest
