/*
 * Starts the built executable through a shell under conditions in which it has to give up, and
 * checks the error text and the exit status. Each test arranges the data folder or a copy of the
 * installation first; run and runWithDamaged then build the command line, and saidByFailing
 * executes it and returns what was written to standard error. The last test checks the letterbox
 * arithmetic by itself.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>
#include <functional>

#include "desktop/Window.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "tests/support/Host.h"

using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

/// The real executable, started without a display.
class Program : public testing::Test {
protected:
    Program() { std::filesystem::create_directories(dataHome + "/mossbell"); }

    /// What it says before it gives up, when started without a display by `launcher`, a command to which
    /// the rest of the command line is handed.
    std::string run(const std::string& launcher = "") const {
        // The launcher comes first, so it receives everything from "env" on as its arguments. When
        // it is empty, only a leading space remains.
        return saidByFailing(launcher + " env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME='" + dataHome +
                             "' SDL_VIDEODRIVER=offscreen '" + MOSSBELL_BAKED_DIR "/mossbell'");
    }

    /// What it says before it gives up, when started beside a copy of the assets in which one file is
    /// damaged by `damage`, on a display of its own and with a sound device.
    std::string runWithDamaged(
        const std::string& name, const std::function<std::string(std::string)>& damage =
                                     [](const std::string&) { return "damaged"; }) const {
        const fs::path install = dataHome + "/install";
        // A test may call this several times, and copying the executable or making the links would
        // fail on leftovers.
        fs::remove_all(install);
        fs::create_directories(install);
        fs::copy_file(MOSSBELL_BAKED_DIR "/mossbell", install / "mossbell");
        // Links to all but the damaged file; the program finds its assets beside itself.
        const fs::path assets = MOSSBELL_BAKED_DIR "/assets";
        // The iterator gives a directory before its contents, so the parent of each link already
        // exists.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
            const fs::path copy = install / "assets" / entry.path().lexically_relative(assets);
            if (entry.is_directory()) {
                fs::create_directories(copy);
            } else {
                fs::create_symlink(entry.path(), copy);
            }
        }
        const std::string bytes = files::read(assets / name);
        // The link has to go first: writing through it would damage the baked asset that all tests
        // share.
        fs::remove(install / "assets" / name);
        files::write(install / "assets" / name, damage(bytes));
        // A program that hangs is ended after 60 seconds with a status other than EXIT_FAILURE, so
        // it fails the check in saidByFailing.
        return saidByFailing("xvfb-run -a env XDG_DATA_HOME='" + dataHome +
                             "' SDL_AUDIODRIVER=dummy timeout 60 '" + (install / "mossbell").string() + "'");
    }

    std::string saidByFailing(const std::string& command) const {
        const std::string said = dataHome + "/said.txt";
        const int status = std::system((command + " 2>'" + said + "'").c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status;
        return files::read(said);
    }

    // The order of these members matters: dataHome is taken from host, and save is built from
    // dataHome.
    const support::Host host{""};
    const std::string dataHome = host.writableDir();
    const std::string save = dataHome + "/mossbell/save.db";
};

TEST_F(Program, TellsOfADamagedSaveAndOfAMissingDisplay) {
    files::write(save, std::string(5000, 'x'));
    // Both messages come from a single run: the damaged save is set aside and reported before the
    // missing display ends the program.
    EXPECT_THAT(
        run(), testing::AllOf(HasSubstr("存档已损坏，新的游戏开始了。旧的存档保存为：\n" + save + ".damaged"),
                              HasSubstr("没有可以打开窗口的显示器。")));
    EXPECT_THAT(files::read(dataHome + "/mossbell/mossbell.log"), HasSubstr("is damaged"));
}

TEST_F(Program, DoesNotRunTwiceOnOneSave) {
    Store first;
    // This store stays open while the program runs, which is what keeps the save in use.
    ASSERT_EQ(first.open(save), Store::OpenResult::Opened);
    EXPECT_THAT(run(), HasSubstr("游戏已经在用这个存档运行：\n" + save));
}

TEST_F(Program, SaysWhyTheSaveCannotBeOpened) {
    const std::string folder = dataHome + "/mossbell";
    // Each cause is arranged in a freshly emptied folder. A directory in place of the lock file
    // stops the program at the lock; one in place of the save lets it get as far as opening the
    // database.
    const std::pair<std::function<void()>, std::string> kCauses[] = {
        {[] {}, "its lock file cannot be made: Read-only file system"},
        {[&] { fs::create_directory(save + ".lock"); }, "its lock file cannot be made: Is a directory"},
        {[&] { fs::create_directory(save); }, "unable to open database file"},
    };
    for (const auto& [arrange, reason] : kCauses) {
        SCOPED_TRACE(reason);
        fs::remove_all(folder);
        fs::create_directories(folder);
        arrange();
        const bool readOnly = reason.ends_with("Read-only file system");
        // A read-only file system is mounted over the folder in a mount namespace of its own, so
        // it is gone once the command ends. The folder is the inner shell's $0 and the rest of the
        // command line its "$@"; exec makes the program's exit status the one that is seen.
        EXPECT_THAT(run(readOnly ? "unshare -m sh -c 'mount -t tmpfs -o ro tmpfs \"$0\" && exec \"$@\"' '" +
                                       folder + "'"
                                 : ""),
                    HasSubstr("无法打开存档：\n" + save + "\n原因：" + reason));
    }
}

TEST_F(Program, NamesADamagedInstalledFileAndStops) {
    for (const char* name : {"res/game_common-0.png", "res/game_common.plist", "res/fonts/main.fnt",
                             "res/fonts/main-0.png", "sounds/bgm/bgm_main.mp3"}) {
        EXPECT_THAT(runWithDamaged(name),
                    testing::AllOf(HasSubstr("游戏的文件缺失或已损坏，请重新安装：\n"), HasSubstr(name)));
    }
}

TEST_F(Program, NamesTheLayoutThatLeadsNowhereAndShowsWhatItSaysPrintably) {
    const std::string layout = "res/MainUILayer.csb";
    const std::string said = runWithDamaged(layout, [](std::string bytes) {
        const std::size_t font = bytes.find("res/fonts/main.fnt") + std::string("res/fonts/").size();
        // Flipping all bits of the 8 bytes of "main.fnt" keeps the length, so the layout around
        // the name stays intact. An m, 0x6d, becomes 0x92, the first byte in the expected message.
        for (std::size_t at = font; at < font + 8; ++at) bytes.at(at) ^= '\xff';
        return bytes;
    });
    // The two bytes in the middle happen to make a character.
    EXPECT_THAT(said, HasSubstr(layout + ": res/fonts/\\x92\\x9e\\x96\\x91љ\\x91\\x8b: no such font"));
}

TEST(Letterbox, KeepsTheGameWholeAndInTheMiddle) {
    // At full height the game is 320 wide, which leaves (1000 - 320) / 2 = 340 on each side. In
    // the second case the width allows a scale of 4, so the height is 2272 and (3000 - 2272) / 2 =
    // 364 stays free above and below.
    EXPECT_EQ(desktop::letterbox({1000, 568}), (Rect{340, 0, 320, 568}));
    EXPECT_EQ(desktop::letterbox({1280, 3000}), (Rect{0, 364, 1280, 2272}));
}

}  // namespace
