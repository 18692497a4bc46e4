// Runs `GameData` and `GameUserData` on tables that a test writes itself, with stand-ins for everything above them.
#pragma once

#include <map>
#include <optional>

#include "engine/backends/headless/ManualClock.h"
#include "engine/backends/headless/RecordedDevice.h"
#include "engine/backends/headless/RecordedHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/services/Files.h"
#include "engine/storage/MemorySettings.h"
#include "game/core/data/DataPorts.h"
#include "game/core/data/GameData.h"
#include "game/core/user/GameUserData.h"
#include "game/core/user/UserPorts.h"

namespace shoalkin {

// Serves files from a map that the test fills, keyed by full path.
struct FilesInMemory final : Files {
    bool exists(std::string_view path) const override { return texts.contains(path); }
    std::optional<std::string> read(std::string_view path) override {
        const auto found = texts.find(path);
        return found == texts.end() ? std::nullopt : std::optional(found->second);
    }
    // Tests write only the tables they need, so a missing file is passed over quietly.
    void reportMissing(std::string_view) override {}

    // The transparent std::less<> lets a string_view be looked up without building a string first.
    std::map<std::string, std::string, std::less<>> texts;
};

// Answers the ports of the tables and of the player's state, and notes what it is told.
struct DataNeighbours final : DataHost, LanguageListener, TankLoader, ThemeDecorArt, TutorialProgress, StageTally {
    // Handed out unchanged by densityOffset(), so tests can compute expected positions from it.
    static constexpr float kDensityOffset = 7.f;

    std::string fnCurrentCountry() override { return country; }
    void fnAchievementUnLock(const std::string& identifier) override { unlocked.push_back(identifier); }
    void fnSetCurrentLanguage(const std::string& code) override { language = code; }

    bool fnFishLoading(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size,
                       eWHERE_ADD_CREATURE) override {
        // Enums are noted as their numbers. The fish is dereferenced, so it must not be null.
        tank.push_back(stringf("fish %d colour %d size %d", fish->kind, color, size));
        return true;
    }
    bool fnDecoLoading(tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND color, Vec2 position,
                       eWHERE_ADD_CREATURE) override {
        // %g drops trailing zeros: a position of 120 and 40.5 ends the note with "at 120 40.5".
        tank.push_back(stringf("deco %d colour %d at %g %g", deco->kind, color, position.x, position.y));
        return true;
    }

    Ref<Node> createPicture(const std::string& frameName) override {
        // The one name that yields no picture, for testing how callers cope with null.
        if (frameName == "missing.png") return nullptr;
        const Ref<Node> picture = make<Node>();
        picture->setName(frameName);
        return picture;
    }
    void startRisingBubble(Node&) override { ++risingBubbles; }
    float densityOffset() const override { return kDensityOffset; }

    bool isTutorialFinished() override { return true; }
    void finishTutorial() override {}
    // At most one guide counts as seen; the initial -1 stands for none.
    bool isGuideSeen(int guideKind) override { return guideKind == seenGuide; }
    int getUserMoveCount() override { return movesUsed; }
    int getBreakCoinCount() override { return coinsCollected; }

    std::string country;
    std::string language;
    std::vector<std::string> unlocked;
    std::vector<std::string> tank;
    int risingBubbles = 0;
    int seenGuide = -1;
    int movesUsed = 0;
    int coinsCollected = 0;
};

// The stores and recorders are public, so a test can prepare them and read back what happened.
class DataRig {
public:
    DataRig() {
        // The engine member already exists when this body runs. The player's progress is answered
        // by the real userData(), the other ports by the shared neighbours().
        connectPort<PlayerProgress>([]() -> PlayerProgress& { return userData(); });
        connect<DataHost, LanguageListener, TankLoader, ThemeDecorArt, TutorialProgress, StageTally>();
    }

    static DataNeighbours& neighbours() { return singleton<DataNeighbours>(); }

    // table("fish", text) is stored as "data/fish.csv" and replaces an earlier text of that name.
    void table(const std::string& name, std::string text) { assets.texts["data/" + name + ".csv"] = std::move(text); }

    static void setClears(int count) { userData().fnSetGameClearCountUpdate(eGAME_NAME_PUZZLE, count); }

    // Starts again from nothing but what was flushed, `secondsLater` on.
    void relaunch(int secondsLater = 0) {
        // Both singletons go before the store is reloaded, so nothing held in memory carries over.
        GameUserData::fnClassDestroy();
        GameData::fnClassDestroy();
        store.commit();
        store.load(store.committed());
        clock.advance(secondsLater);
        // Cleared before the state is built again, so the host's record holds only calls of the
        // new run.
        host.calls.clear();
        // Asks for the player's state last, when the store and the clock are already those of the
        // new run.
        userData();
    }

    MemorySettings store;
    FilesInMemory assets;
    ManualClock clock;
    RecordedDevice machine;
    RecordedHost host;

private:
    // Connects every listed port to the one DataNeighbours object, by a fold over the pack.
    template <class... Ports>
    static void connect() {
        (connectPort<Ports>([]() -> Ports& { return neighbours(); }), ...);
    }

    // Declared last because it takes pointers to the members above: they are built before it and
    // destroyed after it.
    Engine engine_{
        {.settings = &store, .files = &assets, .clock = &clock, .device = &machine, .host = &host}, {1280.f, 720.f}, 1};
};

}  // namespace shoalkin
