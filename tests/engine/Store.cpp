/*
 * Puts the key-value store through plain use, kills, full disks and damaged files, with real
 * SQLite files under the writable path. The fixture opens a store on save.db before a test starts,
 * and a test opens it again to learn what reached the file rather than what memory still holds.
 * Tests that need a full disk use the shared instance on a small disk instead, and close it
 * themselves. For the kill test, a spawned process runs the disabled counting test and reports
 * through a pipe whose descriptor it is given as a setting.
 */
#include "engine/storage/Store.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "engine/storage/Files.h"
#include "tests/engine/Sandbox.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/Spawned.h"

using namespace engine;
using namespace testing;
using enum Store::OpenResult;

// What a test tells the process that it spawns.
constexpr char kSaveSetting[] = "MOSSBELL_SAVE";
constexpr char kChannelSetting[] = "MOSSBELL_CHANNEL";

// The store is open when a test body starts. A test that goes at the file by other means, with
// SQL, raw bytes or another process, closes the store first.
class Save : public Sandbox {
protected:
    void SetUp() override { ASSERT_EQ(store.open(path), Opened); }
    void reopen() { ASSERT_EQ(store.open(path), Opened); }

    // Runs SQL over a connection of its own, past the store, to plant rows such as reals and NULLs
    // that the store's setters have no way to write.
    void execute(const char* sql) {
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    /// Has a new process count upwards in two keys, kills it in full flight after so many flushes, and
    /// returns the last number that it reported as flushed.
    int countUntilKilled(int flushes) {
        int channel[2];
        EXPECT_EQ(pipe(channel), 0);
        const pid_t child =
            spawned::spawnTest("CountingSave.DISABLED_UntilKilled",
                               {{kSaveSetting, path}, {kChannelSetting, std::to_string(channel[1])}});
        // The child keeps its own copy of the write end. With this one left open, the read below
        // would wait forever after the kill instead of returning 0.
        close(channel[1]);
        int flushed = 0;
        // Goes on after the kill until the pipe is drained, so the result may exceed the flushes
        // asked for. The countdown is negative by then, so the signal is sent once.
        while (read(channel[0], &flushed, sizeof flushed) > 0) {
            if (--flushes == 0) kill(child, SIGKILL);
        }
        close(channel[0]);
        waitpid(child, nullptr, 0);
        // A child that dies too early ends the loop with the countdown still above 0, and is
        // caught here.
        EXPECT_LE(flushes, 0);
        return flushed;
    }

    const std::string path = files::writablePath() + "save.db";
    Store store;
};

TEST_F(Save, KeepsValuesAndReadsWrongTypesAsTheDefault) {
    const std::string awkward = "'); DROP TABLE kv; --猫";
    store.setBool("on", true);
    store.setInt("debt", -7);
    store.setString(awkward, "12");
    store.setInt64("far", INT64_MIN);
    store.close();
    // 5000000000 is beyond an int, whose maximum is 2147483647, so getInt must give its default
    // for it while getInt64 reads it.
    execute("INSERT INTO kv VALUES('real', 1.5), ('null', NULL), ('huge', 5000000000), (NULL, 1)");
    reopen();

    EXPECT_TRUE(store.getBool("on"));
    EXPECT_EQ(store.getInt("debt"), -7);
    EXPECT_EQ(store.getString(awkward), "12");
    for (const std::string key : {awkward.c_str(), "real", "null", "huge", "unset"})
        EXPECT_EQ(store.getInt(key, 3), 3) << key;
    EXPECT_EQ(store.getInt64("huge"), 5000000000);
    EXPECT_EQ(store.getInt64("far"), INT64_MIN);
    EXPECT_EQ(store.getInt64("debt"), -7);
    for (const std::string key : {awkward.c_str(), "real", "null", "unset"})
        EXPECT_EQ(store.getInt64(key, 3), 3) << key;
    EXPECT_FALSE(store.getBool("debt", false));
    EXPECT_EQ(store.getString("debt", "none"), "none");
}

TEST_F(Save, SurvivesAKillWithEveryFlushedValue) {
    for (const int flushes : {1, 40, 1100}) {  // the last outlasts a checkpoint of the write-ahead log
        store.close();
        const int flushed = countUntilKilled(flushes);
        reopen();
        // The child flushes before it reports, so a kill between the two leaves a count in the
        // file that was not reported: 41, say, where 40 was read.
        EXPECT_GE(store.getInt("a"), flushed);
        EXPECT_EQ(store.getString("b"), std::to_string(store.getInt("a"))) << "half a flush was kept";
    }
}

/// Spawned by the test above: counts on the save that it was given, and reports every count that it flushed.
TEST(CountingSave, DISABLED_UntilKilled) {
    Store store;
    ASSERT_EQ(store.open(spawned::setting(kSaveSetting)), Opened);
    const int channel = std::stoi(spawned::setting(kChannelSetting));
    // Goes on from the count in the save, so later rounds build on what earlier kills left. It has
    // no end of its own but a failed assertion.
    for (int count = store.getInt("a") + 1;; ++count) {
        store.setInt("a", count);
        store.setString("b", std::to_string(count));
        ASSERT_TRUE(store.flush());
        ASSERT_EQ(write(channel, &count, sizeof count), sizeof count);
    }
}

TEST_F(Save, AFailedWriteSpoilsNothingAndIsMadeUpFor) {
    store.setInt("money", 5);
    ASSERT_TRUE(store.flush());

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers the soft limit alone. The hard limit stays as it was, or the usual one could not be
    // restored below.
    const rlimit full{1, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write past the limit fail with
    // an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.setInt("points", 9);
    const bool flushed = store.flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(flushed);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("save.db")));
    // Nothing was set since the failure, so this flush succeeds in full only if the store still
    // holds the points.
    EXPECT_TRUE(store.flush());
    reopen();
    EXPECT_EQ(store.getInt("money"), 5);
    EXPECT_EQ(store.getInt("points"), 9);
}

TEST_F(Save, AFullDiskIsToldOnceAndMadeUpForWhenThereIsRoom) {
    const std::string disk = files::writablePath() + "disk";
    std::filesystem::create_directory(disk);
    support::SmallDisk small(disk, 2 << 20);
    Store& store = Store::instance();
    ASSERT_EQ(store.open(disk + "/save.db"), Opened);
    int told = 0;
    store.onWriteFailure([&] { ++told; });
    const auto input = [&](int money) {
        StoreInput::handle([&] {
            store.setInt("money", money);
            // Holds on the full disk too: within an input, the result of a flush does not tell
            // whether the disk took the values.
            EXPECT_TRUE(store.flush());
            store.setString("bought", std::to_string(money));
        });
    };
    input(1);
    small.fill();
    input(2);
    input(3);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(store.isWriting());
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr("save.db"), HasSubstr("full"))));
    EXPECT_EQ(store.getInt("money"), 3) << "the game goes on from memory";

    small.makeRoom();
    // A new input makes the store try again, and what the earlier ones left behind must go along
    // with it.
    StoreInput::handle([&] { store.setInt("points", 1); });
    EXPECT_TRUE(store.isWriting());
    store.close();
    ASSERT_EQ(store.open(disk + "/save.db"), Opened);
    EXPECT_EQ(store.getInt("money"), 3);
    EXPECT_EQ(store.getString("bought"), "3");
    EXPECT_EQ(store.getInt("points"), 1);
    store.close();
}

TEST_F(Save, WhatCouldNotBeWrittenIsTriedAgainEveryCoupleOfSecondsUntilItIs) {
    const std::string disk = files::writablePath() + "disk";
    std::filesystem::create_directory(disk);
    support::SmallDisk small(disk, 2 << 20);
    Store& store = Store::instance();
    ASSERT_EQ(store.open(disk + "/save.db"), Opened);
    small.fill();
    StoreInput::handle([&] { store.setInt("money", 1); });
    for (int second = 1; second <= 9; ++second) store.passTime(1);  // tried at 2, 4, 6 and 8 s
    EXPECT_THAT(takeErrors(), SizeIs(1)) << "told once, however often it is tried";

    // The last try was at 8 s and the clock stands at 9 s, so the next is due at 10 s: not after
    // the first half second, but after the second.
    small.makeRoom();
    store.passTime(0.5);
    EXPECT_FALSE(store.isWriting());
    store.passTime(0.5);
    EXPECT_TRUE(store.isWriting());
    store.close();
    ASSERT_EQ(store.open(disk + "/save.db"), Opened);
    EXPECT_EQ(store.getInt("money"), 1);
    store.close();
}

TEST_F(Save, EveryDamagedFileIsKeptBesideANewOne) {
    for (int i = 0; i < 500; ++i) store.setInt("key" + std::to_string(i), i);
    store.close();
    const std::string sound = files::read(path);
    std::string scribbled = sound;
    // Keeps the length and the start of the file intact, so the damage does not show at the
    // beginning.
    scribbled.replace(sound.size() - 4096, 64, 64, '\x7f');

    // Keyed by the name of the kept file: if two recoveries shared a name, fewer than three
    // entries would remain.
    std::map<std::string, std::string> kept;
    for (const std::string& damaged :
         {std::string(5000, 'x'), sound.substr(0, sound.size() / 2), scribbled}) {
        files::write(path, damaged);
        ASSERT_EQ(store.open(path), Recovered);
        kept[store.damagedPath()] = damaged;
        EXPECT_EQ(store.getInt("key1"), 0);
        store.setInt("fresh", 1);
        reopen();
        EXPECT_EQ(store.getInt("fresh"), 1);
        store.close();
    }
    EXPECT_EQ(kept.size(), 3u);
    for (const auto& [name, bytes] : kept) EXPECT_TRUE(files::read(name) == bytes) << name;
}

TEST_F(Save, ASecondInstanceIsTurnedAwayUntilTheFirstCloses) {
    Store second;
    EXPECT_EQ(second.open(path), InUse);
    store.close();
    EXPECT_EQ(second.open(path), Opened);
}

TEST_F(Save, AnImpossiblePlaceFailsWithAnError) {
    // The save is a regular file, so no path can lead through it as a directory.
    EXPECT_EQ(store.open(path + "/below-a-file.db"), Failed);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("below-a-file.db")));
}
