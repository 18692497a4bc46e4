/*
 * Drives the desktop host through the same bridge calls that the game makes, with a temporary
 * folder as its storage. The fixture installs the host as the target, and its helpers ask for a
 * save or a load, step one frame and leave the outcome in the run state, where the tests read it.
 * The locale test needs none of this and calls a static function.
 */
#include "desktop/host/DesktopHost.h"
#include "tests/game/core/host/HostFixture.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TemporaryFolder.h"

namespace shoalkin {
namespace {

using testing::Return;

class DesktopHostTest : public HostFixture {
protected:
    DesktopHostTest() {
        host().target = std::make_unique<DesktopHost>(
            DesktopHost::Options{.dataFolder = folder.path(), .quit = [this] { hasQuit = true; }});
        run.setCloudDataKind(eCLOUD_DATA_KIND_DONE);
    }

    int save(const std::string& text) {
        ON_CALL(player, buildCloudText).WillByDefault(Return(text));
        bridge.fnCloudSave();
        frames(1);
        return run.getCloudSaveResult();
    }

    void load() {
        bridge.fnCloudLoadStart();
        frames(1);
    }

    TemporaryFolder folder;
    bool hasQuit = false;
};

TEST_F(DesktopHostTest, LoadsWhatItSavedLast) {
    // The two texts differ, so the load proves that the second save replaced the first.
    save("(Version_1(Coin_100000");
    EXPECT_EQ(save("(Version_1(Coin_7"), RunState::kCloudSaveSucceeded);
    EXPECT_CALL(player, storeCloudText("(Version_1(Coin_7"));
    load();
}

TEST_F(DesktopHostTest, NoFileIsAnEmptyCloudButAnUnreadableOneIsAFailure) {
    load();
    EXPECT_EQ(run.getCloudLoadingFailDelayTime(), 0);

    CapturedLog log;
    // Writing a file below this name makes the name itself a folder, which cannot be read as a
    // saved game.
    folder.write("saved-game.txt/in-the-way", "");
    load();
    EXPECT_GT(run.getCloudLoadingFailDelayTime(), 0);
}

TEST_F(DesktopHostTest, ASaveThatFailsIsReportedAndSparesTheOldCopy) {
    save("old");
    CapturedLog log;
    // A folder now blocks the name with ".new", so the save fails before it touches the old copy.
    folder.write("saved-game.txt.new/in-the-way", "");
    EXPECT_EQ(save("new"), RunState::kCloudSaveFailed);
    EXPECT_EQ(folder.read("saved-game.txt"), "old");
}

TEST_F(DesktopHostTest, QuitsWithEverythingStored) {
    // Nothing here commits the value by hand, so finding it committed shows that quitting did so.
    store().setInt("CoinCount", 7);
    bridge.fnKillApp();
    frames(1);
    EXPECT_TRUE(hasQuit);
    EXPECT_TRUE(store().committed().contains("CoinCount"));
}

// The country is the part after the underscore, without encoding or modifier. In "C.ISO_8859" the
// underscore belongs to the encoding, so there is no country.
TEST(DesktopHostLocaleTest, FindsTheCountry) {
    for (const auto& [locale, country] :
         {std::pair{"pt_BR.UTF-8", "BR"}, {"es_ES@euro", "ES"}, {"zh_CN", "CN"}, {"C.ISO_8859", ""}, {"", ""}}) {
        EXPECT_EQ(DesktopHost::countryOfLocale(locale), country) << locale;
    }
}

}  // namespace
}  // namespace shoalkin
