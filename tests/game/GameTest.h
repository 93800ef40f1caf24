#pragma once

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/ModalLayer.h"
#include "engine/platform/Java.h"
#include "engine/ui/Button.h"
#include "tests/support/Player.h"

namespace support {
class LoopbackServer;
}

using namespace std::chrono_literals;
using support::timeOf;

/// The Java side as a script: it notes every call, and answers as it is told.
struct ScriptedJava : engine::JavaBridge {
    engine::JavaResult callStatic(const engine::JavaCall& call) override;
    /// The arguments of each call of that method.
    std::vector<std::vector<std::string>> callsOf(std::string_view method) const;

    std::vector<engine::JavaCall> calls;
    std::set<std::string> missingMethods;
    std::set<std::string> installedApps;
    bool videoReady = false;
    std::string uniqueId = "install-1";
};

/// A Player who can also start the game.
class GamePlayer : public support::Player {
public:
    explicit GamePlayer(support::Host& host) : Player(host), host_(host) {}

    /// Launches the game; the loading screen runs from the next frame.
    void launch();
    /// Quits if the game is running, launches it, and waits for the ad configuration and the play scene.
    void relaunch() { relaunchAfter(0s); }
    void relaunchAfter(support::Seconds time);
    /// Waits until a message box takes answers, and taps its yes.
    void confirm();

private:
    support::Host& host_;
};

/// The shipped game on the headless host, with an empty save that is open before the launch, so that a test
/// can arrange it through `data`. A logged error fails the test, unless it is taken out of `errors`.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Marks the tutorial and the one-time notices as seen, and today's flyer as hidden.
    void skipIntroductions();
    /// Skips the introductions and launches into the play scene of that stage.
    void startGame(int stageNo = 1);
    /// Saves a cat as unlocked now and fully fed.
    void unlockCat(int id);
    /// Shows a dialog as an opener would.
    template <class T>
    T& show(const engine::RefPtr<T>& dialog) {
        dialog->showPriority();
        host.stepFrames(1);
        return *dialog;
    }

    /// How many lines of the log contain the words.
    int logged(std::string_view words) const;
    /// How often the sound of that key was started.
    int heard(const std::string& key) const;
    /// Counts a notification from now on: `const int& updates = countPosts(notice::kPointUpdate);`
    const int& countPosts(const std::string& name);

    std::vector<std::string> logLines;
    std::vector<std::string> errors;
    ScriptedJava java;
    /// What a server on loopback answers at each launch: videos on, interstitials off. It also serves the
    /// baked packages. A test that needs another server points common::Endpoints at it.
    std::string adConfiguration =
        R"({"status": 201, "release_status": "0", "5": [{"ad_network_id": "1", "frequency": "100"}]})";
    support::Host host;
    GamePlayer player{host};
    common::DataManager& data = *common::DataManager::getInstance();

private:
    std::unique_ptr<support::LoopbackServer> server_;
    std::map<std::string, int> posts_;
};
