/*
 * Launches the game: the runtime is started on the save directory and the save is checked before
 * any decoding ahead begins or the window opens, and then the main loop runs. A launch that cannot
 * go on throws, and the exception becomes a message to the player and a failing exit code in one
 * place.
 */
#include <cstdlib>
#include <filesystem>

#include "Classes/common/Common.h"
#include "Classes/common/Endpoints.h"
#include "Classes/scenes/GameApp.h"
#include "Classes/scenes/LoadingScene.h"
#include "desktop/Activity.h"
#include "desktop/Install.h"
#include "desktop/LocalService.h"
#include "desktop/MainLoop.h"
#include "desktop/Notice.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/Runtime.h"

using namespace engine;
using desktop::installDir;
namespace fs = std::filesystem;

namespace {

// An empty variable counts as an unset one. With HOME=/home/ann and no XDG_DATA_HOME the result is
// /home/ann/.local/share/mossbell.
fs::path writableDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return fs::absolute(dataHome) / "mossbell";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("XDG_DATA_HOME 和 HOME 都没有说明存档放在哪里。");
    return fs::absolute(home) / ".local/share/mossbell";
}

// Returns only if there is a save to play with; a recovered one costs the player a message, not
// the launch. The other results throw, so no window has been opened yet.
void checkSave(Store::OpenResult state) {
    const std::string save = (writableDir() / "save.db").string();
    switch (state) {
        case Store::OpenResult::Opened:
            return;
        case Store::OpenResult::Recovered:
            return desktop::tellPlayer("存档已损坏，新的游戏开始了。旧的存档保存为：\n" +
                                       Store::instance().damagedPath());
        case Store::OpenResult::InUse:
            throw std::runtime_error("游戏已经在用这个存档运行：\n" + save);
        case Store::OpenResult::Failed:
            throw std::runtime_error("无法打开存档：\n" + save + "\n原因：" + Store::instance().failure());
    }
}

void play() {
    GameApp application;
    // Opened after the save is checked, closed after the last texture.
    std::optional<desktop::Window> window;
    // Locals go in reverse order: activity, service, runtime, and only then the window and the
    // application declared above.
    const Runtime runtime(installDir() / "assets", writableDir());
    checkSave(runtime.saveState());
    // The launch's first step and its first frame need them, and opening the window leaves the other cores
    // idle.
    common::Common::readTablesAhead();
    LoadingScene::decodeAhead();
    desktop::Activity::decodeAhead();
    const desktop::LocalService service(common::Endpoints::current(), installDir() / "packages");
    desktop::Activity activity(desktop::Shell::system());
    window.emplace(application.contextAttributes());
    try {
        desktop::runMainLoop(application, *window);
    } catch (const std::exception& error) {
        // Logged here because unwinding destroys the runtime before the handlers in `main` are
        // reached.
        log("stopped: %s", error.what());
        throw;
    }
}

}  // namespace

// Handlers are tried in order, so the one for DataError stands first to add the advice to
// reinstall.
int main() {
    try {
        play();
        return EXIT_SUCCESS;
    } catch (const DataError& error) {
        desktop::tellPlayer(std::string("游戏的文件缺失或已损坏，请重新安装：\n") + error.what());
    } catch (const std::exception& error) {
        desktop::tellPlayer(error.what());
    }
    return EXIT_FAILURE;
}
