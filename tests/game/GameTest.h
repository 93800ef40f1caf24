#pragma once

#include <gmock/gmock.h>

#include <map>

#include "Classes/common/Common.h"
#include "Classes/common/DataManager.h"
#include "Classes/common/ModalLayer.h"
#include "Classes/common/Notices.h"
#include "Classes/scenes/MainScene.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "tests/game/GamePlayer.h"
#include "tests/game/ScriptedJava.h"

namespace support {
class LoopbackServer;
}

using support::timeOf;

constexpr int kCatsPerStage = 10;
constexpr CharaId firstCatOfStage(StageNo stageNo) { return (stageNo - 1) * kCatsPerStage + 1; }
constexpr StageNo stageOfCat(CharaId id) { return (id - 1) / kCatsPerStage + 1; }

/// Fails the test when the label has had to break a line of its text.
void expectUnwrapped(const engine::Label& label);

/// The shipped game on the headless host, with an empty save that is open before the launch, so that a test
/// can arrange it through `data`; a test spawned by another plays on the save that it was given instead. A
/// logged error fails the test, unless the test takes it.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // Arranging the save

    /// Marks the tutorial and the one-time notices as seen, and today's flyer as hidden.
    void skipIntroductions();
    /// Saves a cat as unlocked now and fully fed.
    void unlockCat(CharaId id);
    void unlockCatsOf(StageNo stageNo);
    /// Leaves a cat with that many days of food.
    void feed(CharaId id, float days);
    /// Puts the files of those packages in the writable directory, as a download does.
    static void installPackages(const std::vector<int>& packages = common::Common::checkDownloadFile());
    /// From the next launch on, a dialog that asks for an interstitial gets one.
    void turnOnInterstitials();

    // Starting

    /// Skips the introductions and launches into the play scene of that stage.
    void startGame(StageNo stageNo = 1);
    /// The same, on a stage where no butterfly gets in the way of a tap for ten seconds.
    void startWithoutButterflies(StageNo stageNo = 1);

    // Changing the running game

    static MainScene& scene() { return *MainScene::running(); }
    /// Makes the gates act as at that step, and counts what they post. No overlay moves the step on.
    const int& pretendTutorialAt(int step);
    /// Places an item on the stage that is shown, as the makeover does.
    void placeItem(std::string_view category, int itemNo);
    /// Jumps to a moment and waits for the stage's next refresh, with no bonus game in between.
    void refreshAt(std::int64_t time);
    /// Shows a dialog as an opener would.
    template <class T>
    T& show(const engine::RefPtr<T>& dialog) {
        dialog->showPriority();
        host.stepFrames(1);
        return *dialog;
    }

    // Observing

    static std::string nameOfCat(CharaId id) {
        return common::Common::getCharaInfo(id).at("name").asString();
    }
    std::size_t interstitialsShown() const { return java.callsOf("showIntersZucksAd").size(); }
    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }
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
