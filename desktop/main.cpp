#include <cstdlib>
#include <filesystem>

#include "Classes/common/Common.h"
#include "Classes/common/Endpoints.h"
#include "Classes/scenes/GameApp.h"
#include "Classes/scenes/LoadingScene.h"
#include "desktop/Activity.h"
#include "desktop/LocalService.h"
#include "desktop/MainLoop.h"
#include "desktop/Notice.h"
#include "engine/base/Log.h"
#include "engine/platform/Runtime.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path installDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path writableDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return fs::absolute(dataHome) / "mossbell";
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw std::runtime_error("Neither XDG_DATA_HOME nor HOME says where to keep the save.");
    return fs::absolute(home) / ".local/share/mossbell";
}

void checkSave(Store::OpenResult state) {
    switch (state) {
        case Store::OpenResult::Opened:
            return;
        case Store::OpenResult::Recovered:
            return desktop::tellPlayer(
                "The save was damaged, so a new game begins. The old file is kept as\n" +
                Store::instance().damagedPath());
        case Store::OpenResult::InUse:
            throw std::runtime_error("The game is already running on this save.");
        case Store::OpenResult::Failed:
            throw std::runtime_error("The save in " + writableDir().string() +
                                     " cannot be opened: " + Store::instance().failure() + '.');
    }
}

void play() {
    GameApp application;
    // Opened after the save is checked, closed after the last texture.
    std::optional<desktop::Window> window;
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
        log("stopped: %s", error.what());
        throw;
    }
}

}  // namespace

int main() {
    try {
        play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        desktop::tellPlayer(error.what());
        return EXIT_FAILURE;
    }
}
