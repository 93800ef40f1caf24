#include "tests/game/GameTest.h"

#include "Classes/common/Endpoints.h"
#include "Classes/common/ProcessState.h"
#include "Classes/scenes/GameApp.h"
#include "Classes/scenes/MainScene.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/Files.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;
using namespace common;

JavaResult ScriptedJava::callStatic(const JavaCall& call) {
    if (missingMethods.contains(call.method)) return {};
    calls.push_back(call);
    if (call.method == "adfurikunCanShowVideo") return {true, videoReady};
    if (call.method == "isInstalled") return {true, installedApps.contains(call.arguments.at(0))};
    if (call.method == "getUniqueId") return {true, uniqueId};
    if (call.method == "getVersionNo") return {true, std::string("1.0")};
    return {true};
}

std::vector<std::vector<std::string>> ScriptedJava::callsOf(std::string_view method) const {
    std::vector<std::vector<std::string>> found;
    for (const JavaCall& call : calls) {
        if (call.method == method) found.push_back(call.arguments);
    }
    return found;
}

void GamePlayer::launch() {
    host_.launch([] {
        resetProcessState();
        return std::make_unique<GameApp>();
    });
}

void GamePlayer::relaunchAfter(support::Seconds time) {
    host_.quit();
    host_.skipTime(time);
    launch();
    host_.finishRequests();
    waitUntil([] { return MainScene::running() != nullptr; });
}

void GamePlayer::confirm() {
    wait(0.25s);
    tap(sees("buttons/btnCenter") ? "buttons/btnCenter" : "buttons/btnLeft");
}

GameTest::GameTest() : host(MOSSBELL_BAKED_DIR "/assets") {
    setLogListener([this](LogLevel level, std::string_view line) {
        (level == LogLevel::Error ? errors : logLines).emplace_back(line);
    });
    setJavaBridge(&java);
    server_ = std::make_unique<support::LoopbackServer>([this](const httplib::Request& request,
                                                               httplib::Response& reply) {
        reply.body = request.path.starts_with("/packages/") ? files::read(MOSSBELL_BAKED_DIR + request.path)
                                                            : adConfiguration;
    });
    Endpoints::current() = {server_->url(), server_->url() + "/packages"};
    host.boot();
}

GameTest::~GameTest() {
    host.quit();
    EXPECT_THAT(errors, testing::IsEmpty());
    notifications::removeObservers(this);
    resetProcessState();
    setJavaBridge(nullptr);
    setLogListener({});
}

void GameTest::skipIntroductions() {
    saved::kTutorialEnd.set(true);
    saved::kTutorialFoodCareEnd.set(true);
    saved::kTutorialLeavingHomeEnd.set(true);
    data.setCanShowTodayFlyer(false);
}

void GameTest::startGame(int stageNo) {
    skipIntroductions();
    data.setMainStageType(stageNo);
    player.relaunch();
}

void GameTest::unlockCat(int id) {
    data.setNeedTapCount(id, Common::getCharaInfo(id).at("needTap").asInt());
    data.setCharacterOpenTime(id, Common::getNowTime());
    data.setLastGiveFoodTime(id, Common::getNowTime());
}

int GameTest::logged(std::string_view words) const {
    return static_cast<int>(std::ranges::count_if(
        logLines, [&](const std::string& line) { return line.find(words) != line.npos; }));
}

int GameTest::heard(const std::string& key) const {
    return static_cast<int>(std::ranges::count_if(logLines, [&](const std::string& line) {
        return line.starts_with("audio play ") && line.ends_with("/" + key + ".mp3");
    }));
}

const int& GameTest::countPosts(const std::string& name) {
    const auto [entry, isNew] = posts_.try_emplace(name, 0);
    if (isNew) notifications::addObserver(this, name, [&count = entry->second](Ref*) { ++count; });
    return entry->second;
}
