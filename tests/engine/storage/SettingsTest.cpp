/*
 * Checks that settings keep what they are given, in memory and on disk, even when the disk is
 * full, the file is damaged or unreadable, or the process is killed. A value passes through three
 * stages: a set is visible to reads at once, a flush hands it to the open transaction, and a
 * commit makes it durable. The disk tests reopen the store on the same temporary folder to see
 * what lasted, and collect in `told` the messages meant for the player.
 */
#include <csignal>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DiskSettings.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

void save(Settings& store, const char* key, int value) {
    store.setInt(key, value);
    store.flush();
    store.commit();
}

// No file can grow while this lives.
class FullDisk {
public:
    FullDisk() {
        // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write fail with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit drops to zero. A process without privileges could not raise a
        // lowered hard limit again.
        const rlimit none{0, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

// Permissions do not bind root, so root becomes nobody while this lives.
class OrdinaryUser {
public:
    // Only the effective user changes. The real one stays root, which is what allows the
    // destructor to switch back.
    OrdinaryUser() { EXPECT_EQ(seteuid(usual_ == 0 ? kNobody : usual_), 0); }
    ~OrdinaryUser() { EXPECT_EQ(seteuid(usual_), 0); }

private:
    static constexpr uid_t kNobody = 65534;
    uid_t usual_ = geteuid();
};

class StoreOnDisk : public testing::Test {
protected:
    DiskSettings& reopen() {
        // Closes the old store before the new one opens the same file.
        store.reset();
        return store.emplace(folder.path(), [this](const std::string& message) { told.push_back(message); });
    }

    // What another process would find now.
    int onDisk(const char* key) const { return DiskSettings(folder.path(), {}).getInt(key); }

    CapturedLog log;
    TemporaryFolder folder;
    std::vector<std::string> told;
    // Declared last and so destroyed first, while the folder and the list its callback writes to
    // still exist.
    std::optional<DiskSettings> store;
};

TEST(Settings, AbsentKeysReadAsNothingAndReadsSeeUnflushedWrites) {
    MemorySettings store;
    EXPECT_FALSE(store.getBool("absent"));
    EXPECT_EQ(store.getInt("absent"), 0);
    EXPECT_EQ(store.getString("absent"), "");

    store.setBool("sound", true);
    store.setString("coins", "12");
    store.commit();
    EXPECT_EQ(store.getInt("sound"), 1);
    EXPECT_EQ(store.getInt("coins"), 12);
    // Nothing was flushed, so the commit had nothing to store.
    EXPECT_THAT(store.committed(), IsEmpty());
}

TEST(Settings, AFrameIsOneTransactionAndUnchangedValuesCostNone) {
    MemorySettings store;
    store.setInt("coins", 10);
    store.flush();
    save(store, "fish", 1);
    // The flushed coins waited for the commit in `save`, so both keys went out in one transaction.
    EXPECT_EQ(store.transactionCount(), 1);

    save(store, "fish", 1);
    // 99 is replaced by the committed 10 before any flush, so there is no change to write.
    store.setInt("coins", 99);
    save(store, "coins", 10);
    EXPECT_EQ(store.transactionCount(), 1);
}

TEST_F(StoreOnDisk, KeepsAnyKeyAndValueAsItWasWritten) {
    // The s suffix keeps the text going past the zero byte, where a plain literal would end.
    const std::string awkward = "'); DROP TABLE settings; -- 물고기\0 007"s;
    reopen().setString(awkward, awkward);
    store->setString("digits", "007");
    store->setString("empty", "");
    store->setInt("least", INT_MIN);
    const SettingValues written = store->values();
    EXPECT_EQ(reopen().values(), written);
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(StoreOnDisk, SetsADamagedFileAsideTellsThePlayerAndStartsAfresh) {
    save(reopen(), "coins", 5);
    store.reset();
    std::string scribbled = folder.read("settings.db");
    scribbled.replace(scribbled.size() / 2, 64, 64, '\xFF');

    int number = 0;
    for (const std::string& damaged : {"not a database at all"s, scribbled}) {
        // The store must be closed before its file is overwritten. The second round also shows
        // that the first damaged copy is kept, since the new one gets the next number.
        store.reset();
        told.clear();
        folder.write("settings.db", damaged);
        EXPECT_THAT(reopen().values(), IsEmpty());

        const std::string kept = stringf("settings.damaged-%d.db", ++number);
        EXPECT_EQ(folder.read(kept), damaged);
        EXPECT_THAT(told, ElementsAre(HasSubstr(kept)));
        save(*store, "coins", 7);
        EXPECT_EQ(onDisk("coins"), 7);
    }
}

TEST_F(StoreOnDisk, OnAFullDiskTellsThePlayerOnceAndKeepsTrying) {
    save(reopen(), "coins", 1);
    {
        const FullDisk full;
        // Only the first round changes the value. The later ones bring commits, and with them
        // several retries, none of which may repeat the message.
        for (int frame = 1; frame <= 3 * DiskSettings::kCommitsBetweenRetries; ++frame) save(*store, "coins", 100);
    }
    EXPECT_THAT(told, ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(store->getInt("coins"), 100);
    EXPECT_EQ(onDisk("coins"), 1);

    // No value is set here: the commits alone must lead to a retry that writes the waiting 100.
    for (int frame = 0; frame < DiskSettings::kCommitsBetweenRetries; ++frame) store->commit();
    EXPECT_EQ(onDisk("coins"), 100);
}

TEST_F(StoreOnDisk, AReadOnlyFolderStillGivesItsSave) {
    save(reopen(), "coins", 42);
    store.reset();
    fs::permissions(folder / "settings.db", fs::perms(0444));
    fs::permissions(folder.path(), fs::perms(0555));
    {
        const OrdinaryUser user;
        EXPECT_EQ(reopen().getInt("coins"), 42);
        save(*store, "coins", 43);
        // Closed while still an ordinary user, because root could write the file after all.
        store.reset();
    }
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_THAT(told, ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(StoreOnDisk, ASaveThatCannotBeReadIsNeverReplacedByAFreshOne) {
    save(reopen(), "coins", 42);
    store.reset();
    fs::permissions(folder / "settings.db", fs::perms::none);
    // The folder is open to everyone, so a fresh file could be put in place of the unreadable one.
    // Only the refusal to open protects the save.
    fs::permissions(folder.path(), fs::perms::all);
    const OrdinaryUser user;
    EXPECT_THROW(reopen(), std::runtime_error);
}

TEST_F(StoreOnDisk, AProcessKilledWhileCommittingLeavesWholePairs) {
    Random random;
    int paid = 0;
    for (int round = 0; round < 100; ++round) {
        const pid_t child = fork();
        // Must stop the test on failure: `kill` with -1 would signal every process it may reach.
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot run on into the rest of the test. It
            // goes on from the last purchase that was stored.
            for (int purchase = reopen().getInt("paid") + 1;; ++purchase) {
                store->setInt("paid", purchase);
                store->flush();
                // Long enough to span several pages of the file.
                store->setString("receipt", std::to_string(purchase) + std::string(20'000, ' '));
                // The single commit of the round. "paid" was flushed earlier, yet must reach the
                // disk together with the other two or not at all.
                save(*store, "received", purchase);
            }
        }
        usleep(static_cast<useconds_t>(random.between(0, 30'000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        ASSERT_GE(reopen().getInt("paid"), paid);
        paid = store->getInt("paid");
        ASSERT_EQ(store->getInt("received"), paid);
        // The receipt is a number followed by blanks, and reads as that number.
        ASSERT_EQ(store->getInt("receipt"), paid);
        // Leaves no open store for the next child to inherit through `fork`.
        store.reset();
    }
    // Without one stored purchase the comparisons above would only have compared zeros.
    EXPECT_GT(paid, 0);
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(StoreOnDisk, OneCopyAtATimeMayClaimAFolder) {
    {
        const DataFolder first(folder / "new/saves");
        // The claim holds within one process too, and ends with the object that made it.
        EXPECT_THROW(DataFolder(folder / "new/saves"), std::runtime_error);
    }
    EXPECT_NO_THROW(DataFolder(folder / "new/saves"));
}

}  // namespace
}  // namespace engine
