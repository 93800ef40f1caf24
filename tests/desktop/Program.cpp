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
        return saidByFailing(launcher + " env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME='" + dataHome +
                             "' SDL_VIDEODRIVER=offscreen '" + MOSSBELL_BAKED_DIR "/mossbell'");
    }

    /// What it says before it gives up, when started beside a copy of the assets in which one file is
    /// damaged, on a display of its own and with a sound device.
    std::string runWithDamaged(const std::string& name) const {
        const fs::path install = dataHome + "/install";
        fs::remove_all(install);
        fs::create_directories(install);
        fs::copy_file(MOSSBELL_BAKED_DIR "/mossbell", install / "mossbell");
        // Links to all but the damaged file; the program finds its assets beside itself.
        const fs::path assets = MOSSBELL_BAKED_DIR "/assets";
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
            const fs::path copy = install / "assets" / entry.path().lexically_relative(assets);
            if (entry.is_directory()) {
                fs::create_directories(copy);
            } else {
                fs::create_symlink(entry.path(), copy);
            }
        }
        fs::remove(install / "assets" / name);
        files::write(install / "assets" / name, "damaged");
        return saidByFailing("xvfb-run -a env XDG_DATA_HOME='" + dataHome +
                             "' SDL_AUDIODRIVER=dummy timeout 60 '" + (install / "mossbell").string() + "'");
    }

    std::string saidByFailing(const std::string& command) const {
        const std::string said = dataHome + "/said.txt";
        const int status = std::system((command + " 2>'" + said + "'").c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status;
        return files::read(said);
    }

    const support::Host host{""};
    const std::string dataHome = host.writableDir();
    const std::string save = dataHome + "/mossbell/save.db";
};

TEST_F(Program, TellsOfADamagedSaveAndOfAMissingDisplay) {
    files::write(save, std::string(5000, 'x'));
    EXPECT_THAT(run(), testing::AllOf(HasSubstr(save + ".damaged"), HasSubstr("no display")));
    EXPECT_THAT(files::read(dataHome + "/mossbell/mossbell.log"), HasSubstr("is damaged"));
}

TEST_F(Program, DoesNotRunTwiceOnOneSave) {
    Store first;
    ASSERT_EQ(first.open(save), Store::OpenResult::Opened);
    EXPECT_THAT(run(), HasSubstr("already running"));
}

TEST_F(Program, SaysWhyTheSaveCannotBeOpened) {
    const std::string folder = dataHome + "/mossbell";
    const std::pair<std::function<void()>, std::string> kCauses[] = {
        {[] {}, "cannot be opened: its lock file cannot be made: Read-only file system"},
        {[&] { fs::create_directory(save + ".lock"); },
         "cannot be opened: its lock file cannot be made: Is a directory"},
        {[&] { fs::create_directory(save); }, "cannot be opened: unable to open database file"},
    };
    for (const auto& [arrange, reason] : kCauses) {
        SCOPED_TRACE(reason);
        fs::remove_all(folder);
        fs::create_directories(folder);
        arrange();
        const bool readOnly = reason.ends_with("Read-only file system");
        EXPECT_THAT(run(readOnly ? "unshare -m sh -c 'mount -t tmpfs -o ro tmpfs \"$0\" && exec \"$@\"' '" +
                                       folder + "'"
                                 : ""),
                    HasSubstr("The save in " + folder + " " + reason));
    }
}

TEST_F(Program, NamesADamagedInstalledFileAndStops) {
    for (const char* name : {"res/game_common-0.png", "res/game_common.plist", "res/fonts/main.fnt",
                             "sounds/bgm/bgm_main.mp3"}) {
        EXPECT_THAT(runWithDamaged(name), HasSubstr(name));
    }
}

TEST(Letterbox, KeepsTheGameWholeAndInTheMiddle) {
    EXPECT_EQ(desktop::letterbox({1000, 568}), (Rect{340, 0, 320, 568}));
    EXPECT_EQ(desktop::letterbox({1280, 3000}), (Rect{0, 364, 1280, 2272}));
}

}  // namespace
