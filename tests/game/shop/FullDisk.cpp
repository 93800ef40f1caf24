// A purchase made while the disk is full waits in memory. Once there is room again it must reach the save
// within seconds, though the player does nothing more: the game is killed then, and relaunched.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "Classes/dialogs/general/CommonDialog.h"
#include "tests/game/shop/ShopTest.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/Spawned.h"

using namespace engine;
using namespace common;

namespace {

constexpr char kReadySetting[] = "MOSSBELL_READY_PIPE";
constexpr char kGoSetting[] = "MOSSBELL_GO_PIPE";
constexpr char kClosesFirstSetting[] = "MOSSBELL_CLOSES_BOX_FIRST";

class FullDisk : public ShopTest {
protected:
    /// The spawned game's side of the two pipes.
    void sayReady() {
        char byte = 0;
        ASSERT_EQ(write(std::stoi(spawned::setting(kReadySetting)), &byte, 1), 1);
    }
    void waitForGo() {
        char byte = 0;
        ASSERT_EQ(read(std::stoi(spawned::setting(kGoSetting)), &byte, 1), 1);
    }

    CommonDialog* saveFailedBox() const {
        for (CommonDialog* box : player.all<CommonDialog>()) {
            if (box->key() == message::kSaveFailed) return box;
        }
        return nullptr;
    }
    void closeSaveFailedBox() {
        player.wait(0.25s);
        player.tap(saveFailedBox()->child("imgFrame").child("buttons").child("btnCenter"));
    }
};

TEST_F(FullDisk, APurchaseIsSavedSoonAfterThereIsRoomWithoutAnotherInput) {
    const struct {
        const char* how;
        bool closesBoxFirst;
    } cases[] = {{"the box closed before there is room, then a few seconds", true},
                 {"the box closed after there is room, then nothing", false}};
    host.quit();
    support::SmallDisk disk(host.writableDir(), 4 << 20);
    for (const auto& [how, closesBoxFirst] : cases) {
        SCOPED_TRACE(how);
        int ready[2], go[2];
        ASSERT_EQ(pipe(ready) | pipe(go), 0);
        const pid_t game = spawned::spawnTest("FullDisk.DISABLED_BuyUntilKilled",
                                              {{spawned::kWritableDir, host.writableDir()},
                                               {kReadySetting, std::to_string(ready[1])},
                                               {kGoSetting, std::to_string(go[0])},
                                               {kClosesFirstSetting, closesBoxFirst ? "1" : ""}});
        // So that a game that ends before it is ready ends the wait for it.
        close(ready[1]);
        close(go[0]);
        char byte = 0;
        const auto isReady = [&] { return read(ready[0], &byte, 1) == 1; };
        const auto sayGo = [&] { return write(go[1], &byte, 1) == 1; };
        ASSERT_TRUE(isReady());
        disk.fill();
        ASSERT_TRUE(sayGo());
        ASSERT_TRUE(isReady());  // the purchase has been made, and the player told
        disk.makeRoom();
        ASSERT_TRUE(sayGo());
        ASSERT_TRUE(isReady());
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        for (const int end : {ready[0], go[1]}) close(end);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";

        host.boot();
        EXPECT_TRUE(data.hasInteriorItem(1, "kotatsu", kCheapItem));
        EXPECT_EQ(data.getMoney(), 0);
        host.quit();
        for (const auto& file : std::filesystem::directory_iterator(host.writableDir()))
            std::filesystem::remove_all(file);
    }
}

/// Spawned by the test above, on the small disk that it was given: opens the shop and says that it is ready;
/// buys once the disk is full, waits a while and says so; then, with room again, closes the box or waits, and
/// says so again. The test kills it then.
TEST_F(FullDisk, DISABLED_BuyUntilKilled) {
    const bool closesBoxFirst = !spawned::setting(kClosesFirstSetting).empty();
    data.setMoney(kCheapPrice);
    startGame();
    openShop(1, 1);
    askFor(kCheapItem);
    sayReady();
    waitForGo();

    player.tap("btnYes");
    player.waitUntil([&] { return saveFailedBox() != nullptr; }, 1s);
    // Retrying on the full disk tells nobody again.
    player.wait(5s);
    ASSERT_EQ(takeErrors().size(), 1);
    ASSERT_EQ(player.all<CommonDialog>().size(), 1);
    if (closesBoxFirst) closeSaveFailedBox();
    sayReady();
    waitForGo();

    if (closesBoxFirst) {
        player.wait(3s);
    } else {
        closeSaveFailedBox();
    }
    sayReady();
    waitForGo();
}

}  // namespace
