/*
 * Runs the download of picture packages from the question in the play scene to the unpacked files,
 * and checks what the player is told and what is left in the writable directory. Failures are
 * brought about with bad replies, blocked names, a full disk and a process killed midway.
 * failureOfDownload() gives the outcome on the screen and remains() the files left over. Two of
 * the tests are children that others spawn, because a kill or a small disk needs a process of its
 * own.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "Classes/characters/ZoomDialog.h"
#include "Classes/common/Endpoints.h"
#include "Classes/common/Unpacking.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/scenes/DownloadScene.h"
#include "engine/net/Http.h"
#include "engine/storage/Archive.h"
#include "engine/storage/Files.h"
#include "tests/game/GameTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/Spawned.h"
#include "tools/bake/output/Archive.h"

using namespace engine;
using namespace common;
namespace fs = std::filesystem;

namespace {

/// The screen's status line, and the message box that says what failed.
using Failure = std::pair<std::string, std::string>;
const Failure kNoConnection{"失败…请查看通信环境。", message::kDownloadFailed};
const Failure kBadPackage{"失败…请再次尝试。", message::kDownloadDamaged};
// The status line is the same as for a bad package; the message box alone tells the two apart.
const Failure kNotStored{"失败…请再次尝试。", message::kDownloadNotStored};

// What a test tells the game that it spawns.
constexpr char kPackagesSetting[] = "MOSSBELL_PACKAGES";
// The pipe settings carry descriptor numbers as text. One byte on the first pipe says that the
// game is ready, and one on the second lets it go on.
constexpr char kReadySetting[] = "MOSSBELL_READY_PIPE";
constexpr char kGoSetting[] = "MOSSBELL_GO_PIPE";
constexpr char kRoomSetting[] = "MOSSBELL_ROOM";

class Downloads : public GameTest {
protected:
    void open(std::vector<int> packages) {
        Director::instance().replaceScene(DownloadScene::createScene(std::move(packages)));
        host.stepFrames(1);
    }
    /// What the screen says, once package 2 and then 3 have been asked for.
    Failure failureOfDownload() {
        const auto before = filesKept();
        open({2, 3});
        host.finishRequests();
        const std::string box = player.find<CommonDialog>().key();
        host.saveScreen("DownloadScene-" + box);
        // Names are compared, not contents, and a directory that a test has put in the way counts
        // on both sides.
        EXPECT_EQ(filesKept(), before);
        player.confirm();
        EXPECT_TRUE(player.sees("imgBg/btnClose"));
        return {status(), box};
    }

    std::string status() const { return player.reads("imgTextFrame/textMessage"); }
    std::string hiddenText(std::string_view name) const {
        return player.find("imgBg").child<Label>(name).text();
    }
    static std::set<fs::path> filesKept() {
        return {fs::directory_iterator(files::writablePath()), fs::directory_iterator()};
    }

    /// What a download of package 2 has left in the writable directory.
    std::set<std::string> remains() const {
        // Takes the names listed for package 2, anything that starts with data.zip and all
        // temporary files, so the files of the save do not count.
        std::set<std::string> names;
        for (const fs::path& path : filesKept()) {
            const std::string name = path.filename();
            const bool listed =
                std::ranges::any_of(fileList, [&](const Value& file) { return file.asString() == name; });
            if (listed || name.starts_with("data.zip") || name.ends_with(".tmp")) names.insert(name);
        }
        return names;
    }

    /// Package 2, well-formed, with one picture in it replaced.
    std::string archiveWithPicture(const std::string& bytes) const {
        bake::FileSet entries;
        for (const Value& name : fileList) {
            const std::string entry = "package2/" + name.asString();
            // The other entries are copied as they are and encodeZip() packs the whole anew, so it
            // is the picture that must be found bad and not the archive around it.
            entries[entry] = name.asString() == lastFile ? bytes : Archive(packagePath).read(entry).bytes;
        }
        return bake::encodeZip(entries);
    }

    static void expectChildSucceeded(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)
            << "the child failed: " << status;
    }

    // These members are built in the order in which they stand and need it: the archive is read
    // from the path, and the last picture by the last name in the list.
    const std::string packagePath = MOSSBELL_BAKED_DIR "/packages/package2.zip";
    const std::string archive = files::read(packagePath);
    const ValueVector fileList = Common::getDownloadPackage(2).at("fileList").asVector();
    const std::string lastFile = fileList.at(fileList.size() - 1).asString();
    const std::string lastPicture = Archive(packagePath).read("package2/" + lastFile).bytes;
};

TEST_F(Downloads, LeadFromTheQuestionToTheCloseUp) {
    unlockCat(11);
    data.setSubLayerNo(2, Common::getCharaInfo(11).at("subLayerNo").asInt());
    startGame(2);
    const auto zoomOnCat = [&] {
        player.poke(*player.find("characters").children().front());
        player.tap("btnZoomIcon");
    };
    // Without the pictures this zoom leads to the question, which confirm() accepts. The close
    // button stays away while the download runs.
    zoomOnCat();
    player.confirm();
    EXPECT_FALSE(player.sees("imgBg/btnClose"));
    host.saveScreen("DownloadScene");

    host.finishRequests();
    EXPECT_EQ(player.find<CommonDialog>().key(), message::kDownloadSuccess);
    EXPECT_FALSE(files::exists(files::writablePath() + "data.zip"));
    player.confirm();
    player.wait(1s);
    EXPECT_EQ(status(), "下载结束");
    EXPECT_FALSE(player.sees("imgGaugeFrame"));
    host.saveScreen("DownloadScene-done");

    player.tap("imgBg/btnClose");
    player.waitForPlayScene();
    zoomOnCat();
    EXPECT_TRUE(player.sees<ZoomDialog>());
}

TEST_F(Downloads, APictureDamagedSinceItWasUnpackedHasThePackageFetchedAgain) {
    // The first keeps two thirds of the bytes, say 600 of 900. The second keeps the length and
    // overwrites 8 bytes, so a check of the size would not notice it.
    const std::pair<const char*, std::function<void(std::string&)>> kDamages[] = {
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() * 2 / 3); }},
        {"overwritten in the middle", [](std::string& bytes) { bytes.replace(bytes.size() / 2, 8, 8, 'Z'); }},
    };
    unlockCat(11);
    data.setSubLayerNo(2, Common::getCharaInfo(11).at("subLayerNo").asInt());
    installPackages({1});
    const std::string sky = files::writablePath() + "zoom11_sky_daytime.png";
    const auto zoomOnCat = [&] {
        player.poke(*player.find("characters").children().front());
        player.tap("btnZoomIcon");
    };
    for (const auto& [what, damage] : kDamages) {
        SCOPED_TRACE(what);
        std::string bytes = files::read(sky);
        damage(bytes);
        files::write(sky, bytes);
        startGame(2);
        zoomOnCat();
        ASSERT_TRUE(player.sees<CommonDialog>());
        EXPECT_EQ(player.find<CommonDialog>().key(), message::kDownloadAsk);
        player.confirm();
        host.finishRequests();
        EXPECT_EQ(player.find<CommonDialog>().key(), message::kDownloadSuccess);
        player.confirm();
        player.tap("imgBg/btnClose");
        player.waitForPlayScene();
        zoomOnCat();
        EXPECT_TRUE(player.sees<ZoomDialog>());
        player.wait(0.5s);
        EXPECT_THAT(takeErrors(), testing::IsEmpty()) << "a hole in the close-up";
    }
}

TEST_F(Downloads, FetchOnlyTheMissingPackagesOneAfterAnother) {
    startGame();
    ASSERT_EQ(unpackPackage(Common::getDownloadPackage(2), archive), Unpacked::Whole);
    open({2});
    EXPECT_EQ(http::pending(), 0);
    EXPECT_EQ(status(), "已下载。");
    EXPECT_FALSE(player.sees<CommonDialog>());
    EXPECT_TRUE(player.sees("imgBg/btnClose"));

    // Package 2 is there already, so the count runs to 2 and not 3, and one message box ends the
    // whole run.
    open({3, 2, 4});
    EXPECT_EQ(hiddenText("textDLCount"), "0 / 2");
    host.finishRequests();
    EXPECT_EQ(hiddenText("textDLCount"), "2 / 2");
    EXPECT_EQ(player.all<CommonDialog>().size(), 1);
    EXPECT_TRUE(Common::zipFileDataExists(3) && Common::zipFileDataExists(4));
}

TEST_F(Downloads, ABadReplyFailsAndLeavesNoFileBehind) {
    std::string lackingAFile = archive;
    // A zip archive has each name twice, beside the data and in the directory at its end. Changing
    // the first letter in both places keeps the lengths, so the archive stays readable and merely
    // lacks the file.
    for (std::size_t at; (at = lackingAFile.find(lastFile)) != archive.npos;) lackingAFile[at] = '#';
    std::string damaged = archive;
    // One flipped bit leaves the size as it was, so the length gives nothing away.
    damaged[archive.size() * 3 / 4] ^= 1;
    const struct {
        const char* what;
        int status;
        std::string body;
        Failure reason;
    } replies[] = {{"an error status", 500, archive, kNoConnection},
                   {"a missing entry", 200, lackingAFile, kBadPackage},
                   {"a damaged entry", 200, damaged, kBadPackage},
                   {"half an archive", 200, archive.substr(0, archive.size() / 2), kBadPackage},
                   {"a picture that is none", 200, archiveWithPicture("GIF89a"), kBadPackage},
                   {"half a picture", 200, archiveWithPicture(lastPicture.substr(0, lastPicture.size() / 2)),
                    kBadPackage},
                   {"nothing", 200, "", kBadPackage}};

    startGame();
    for (const auto& scripted : replies) {
        SCOPED_TRACE(scripted.what);
        const support::LoopbackServer server([&](const httplib::Request& request, httplib::Response& reply) {
            // The first failure must end the run: a request for package 3, which was asked for
            // too, would fail here.
            EXPECT_EQ(request.path, "/package2.zip");
            reply.status = scripted.status;
            reply.body = scripted.body;
        });
        Endpoints::current().packages = server.url();
        EXPECT_EQ(failureOfDownload(), scripted.reason);
    }
    Endpoints::current().packages = support::LoopbackServer::kNobody;
    EXPECT_EQ(failureOfDownload(), kNoConnection);
    unlockCat(19);
    EXPECT_EQ(Common::checkDownloadFile(19), std::vector{2});
    player.wait(1s);
    host.saveScreen("DownloadScene-failed");
}

TEST_F(Downloads, AFileThatCannotBeWrittenFails) {
    startGame();
    // A file cannot take the place of a directory. The three names block putting the last picture
    // in place, writing it, and storing the archive. The directories stay, but each new one blocks
    // an earlier step than those before it, so there is still a single error in each round.
    for (const std::string& name : {lastFile, lastFile + ".tmp", std::string("data.zip")}) {
        fs::create_directory(files::writablePath() + name);
        EXPECT_EQ(failureOfDownload(), kNotStored);
        EXPECT_EQ(takeErrors().size(), 1) << name;
    }
}

/// Has the kernel kill the process at its first call of one of the system calls on `path`.
pid_t killAtFirst(pid_t game, const std::string& calls, const std::string& path) {
    // The option -P limits the trace to calls on the path, and when=1 sends SIGKILL with the first
    // of them, so the moment does not depend on timing.
    const pid_t tracer =
        spawned::spawnProgram({"strace", "-o", "/dev/null", "-p", std::to_string(game), "-P", path, "-e",
                               "trace=" + calls, "-e", "inject=" + calls + ":signal=SIGKILL:when=1"});
    // TracerPid is 0 until strace has attached. Going on sooner could let the game pass the chosen
    // call unwatched.
    const auto traced = [game] {
        std::ifstream status("/proc/" + std::to_string(game) + "/status");
        for (std::string word; status >> word;) {
            if (word == "TracerPid:") return status >> word && word != "0";
        }
        return false;
    };
    while (!traced()) std::this_thread::sleep_for(1ms);
    return tracer;
}

TEST_F(Downloads, WhatAKilledDownloadLeftIsGoneAtTheNextLaunchAndTheCatIsOfferedAgain) {
    const std::string dir = host.writableDir() + '/', twentieth = fileList.at(19).asString();
    const struct {
        const char* what;
        std::string calls, path;  // none: the server sends half the archive, and the game is killed then
    } kMoments[] = {
        {"while the archive arrives", "", ""},
        {"while the archive is written", "write", dir + "data.zip.tmp"},
        {"while the pictures are written", "openat", dir + twentieth + ".tmp"},
        {"while the pictures are put in place", "rename,renameat,renameat2", dir + twentieth + ".tmp"},
    };

    unlockCat(19);
    startGame();
    for (const auto& moment : kMoments) {
        SCOPED_TRACE(moment.what);
        const bool cutShort = moment.calls.empty();
        std::promise<void> halfway;
        const support::LoopbackServer server([&](const httplib::Request&, httplib::Response& reply) {
            reply.set_content_provider(
                archive.size(), "application/zip", [&](std::size_t, std::size_t, auto& sink) {
                    // When cut short, half of the announced length goes out and the connection is
                    // then held open, so the game is still waiting for the rest when it is killed.
                    sink.write(archive.data(), cutShort ? archive.size() / 2 : archive.size());
                    if (!cutShort) return true;
                    halfway.set_value();
                    server.hang();
                    return false;
                });
        });

        int ready[2], go[2];
        ASSERT_EQ(pipe(ready) | pipe(go), 0);
        // The game in this process lets go of the save before another one works on the same
        // directory.
        host.quit();
        const pid_t game = spawned::spawnTest("Downloads.DISABLED_DownloadUntilKilled",
                                              {{spawned::kWritableDir, host.writableDir()},
                                               {kPackagesSetting, server.url()},
                                               {kReadySetting, std::to_string(ready[1])},
                                               {kGoSetting, std::to_string(go[0])}});
        // So that a game that ends before it is ready ends the wait for it.
        close(ready[1]);
        close(go[0]);
        char byte = 0;
        // This gives 0 and not 1 if the game has died, as the pipe then has no writer left.
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        // The tracer comes after the ready byte and before the go byte. Earlier, it could strike
        // during the relaunch in the child; later, it could miss the download.
        const pid_t tracer = cutShort ? 0 : killAtFirst(game, moment.calls, moment.path);
        ASSERT_EQ(write(go[1], &byte, 1), 1);
        if (cutShort) {
            EXPECT_EQ(halfway.get_future().wait_for(30s), std::future_status::ready);
            kill(game, SIGKILL);
        }
        int status = 0;
        waitpid(game, &status, 0);
        if (tracer) waitpid(tracer, nullptr, 0);
        for (const int end : {ready[0], go[1]}) close(end);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the game was not killed: " << status;
        // No leftovers are demanded when the reply was cut short, as half an archive need not have
        // reached the disk.
        if (!cutShort) {
            EXPECT_THAT(remains(), testing::Not(testing::IsEmpty()));
        }

        player.relaunch();
        EXPECT_THAT(remains(), testing::IsEmpty());
        EXPECT_EQ(Common::checkDownloadFile(19), std::vector{2});
    }
}

/// Spawned by the test above: relaunches on the save that it was given, says that it is ready, and when told
/// to go, downloads package 2 from the server that it was given until it is killed.
TEST_F(Downloads, DISABLED_DownloadUntilKilled) {
    Endpoints::current().packages = spawned::setting(kPackagesSetting);
    player.relaunch();
    char byte = 0;
    ASSERT_EQ(write(std::stoi(spawned::setting(kReadySetting)), &byte, 1), 1);
    ASSERT_EQ(read(std::stoi(spawned::setting(kGoSetting)), &byte, 1), 1);
    open({2});
    // A game that gets past this line ends normally, which the parent reports as not killed.
    host.finishRequests();
}

TEST_F(Downloads, AFullDiskIsToldAndKeepsNothingUntilThereIsRoom) {
    // Half its size cannot hold the archive itself; one and a half times holds the archive but not
    // the unpacked pictures beside it. For an archive of 10 MB that would be 5 and 15.
    for (const std::size_t room : {archive.size() / 2, archive.size() * 3 / 2}) {
        SCOPED_TRACE(room);
        expectChildSucceeded(spawned::spawnTest("Downloads.DISABLED_DownloadOnAFullDisk",
                                                {{kRoomSetting, std::to_string(room)}}));
    }
}

/// Spawned by the test above, since the small disk is mounted in a namespace of the process's own.
TEST_F(Downloads, DISABLED_DownloadOnAFullDisk) {
    // The game is shut down before the disk takes the place of its directory and booted again on
    // top of it, or it would go on with files from the old one.
    host.quit();
    support::SmallDisk disk(host.writableDir(), 64 << 20);
    host.boot();
    unlockCat(19);
    startGame();
    disk.fill(std::stoull(spawned::setting(kRoomSetting)));
    EXPECT_EQ(failureOfDownload(), kNotStored);
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("No space left on device")));
    EXPECT_THAT(remains(), testing::IsEmpty());
    EXPECT_EQ(Common::checkDownloadFile(19), std::vector{2});

    disk.makeRoom();
    open({2});
    host.finishRequests();
    EXPECT_EQ(player.find<CommonDialog>().key(), message::kDownloadSuccess);
    EXPECT_TRUE(Common::checkDownloadFile(19).empty());
    // While the save is still on the small disk.
    host.quit();
}

TEST_F(Downloads, NoNameLeadsOutOfTheWritableDirectory) {
    // The writable root is one level further down, so that ../ leads to a directory in which this
    // test can look.
    files::setRoots(MOSSBELL_BAKED_DIR "/assets", host.writableDir() + "/inner");
    std::string escaping = archive;
    // Both names have 9 characters, so the offsets in the archive stay right.
    for (std::size_t at; (at = escaping.find("package2/")) != archive.npos;)
        escaping.replace(at, 9, "packag../");
    // Written one after the other, the two strings give the name that the archive now has. The
    // entry is there to be found, and it is the name that must be refused.
    const ValueMap package{{"zipDirectoryName", "packag"}, {"fileList", ValueVector{"../" + lastFile}}};

    EXPECT_EQ(unpackPackage(package, escaping), Unpacked::Damaged);
    EXPECT_FALSE(files::exists(host.writableDir() + '/' + lastFile));
    EXPECT_EQ(takeErrors().size(), 1);
}

TEST_F(Downloads, AReplyAfterTheScreenWasLeftShowsNothing) {
    startGame();
    open({2});
    // The absence brings the game back to the play scene while the request is pending; its reply
    // is let through afterwards by finishRequests().
    player.goAwayFor(20min);
    host.finishRequests();
    EXPECT_NE(MainScene::running(), nullptr);
    EXPECT_FALSE(player.sees<CommonDialog>());
}

}  // namespace
