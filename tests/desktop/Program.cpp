#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>

#include "desktop/Window.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "tests/support/Host.h"

using namespace engine;
using testing::HasSubstr;

namespace {

/// The real executable, started without a display.
class Program : public testing::Test {
protected:
    Program() { std::filesystem::create_directories(dataHome + "/mossbell"); }

    /// What it says before it gives up.
    std::string run() const {
        const std::string said = dataHome + "/said.txt";
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME='" + dataHome +
                                    "' SDL_VIDEODRIVER=offscreen '" + MOSSBELL_BAKED_DIR "/mossbell' 2>'" +
                                    said + "'";
        const int status = std::system(command.c_str());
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

TEST(Letterbox, KeepsTheGameWholeAndInTheMiddle) {
    EXPECT_EQ(desktop::letterbox({1000, 568}), (Rect{340, 0, 320, 568}));
    EXPECT_EQ(desktop::letterbox({1280, 3000}), (Rect{0, 364, 1280, 2272}));
}

}  // namespace
