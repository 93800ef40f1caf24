/*
 * Brings up the headless game around each test and supplies the helpers that arrange the save,
 * start a stage and count what the game logs or posts. The constructor puts the log listener, the
 * Java bridge and the server addresses in place before the host boots. The destructor quits the
 * game first and detaches them afterwards. Log lines and post counts gather for the whole test and
 * carry over a relaunch.
 */
#include "tests/game/GameTest.h"

#include "Classes/common/Endpoints.h"
#include "Classes/common/ProcessState.h"
#include "Classes/common/Unpacking.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Spawned.h"

using namespace engine;
using namespace common;

void expectUnwrapped(const Label& label) {
    // A text with one line break should take exactly two lines; a third means that the label
    // wrapped by itself.
    EXPECT_EQ(label.lineCount(), std::ranges::count(label.text(), '\n') + 1) << label.text();
}

GameTest::GameTest() : host(MOSSBELL_BAKED_DIR "/assets", spawned::setting(spawned::kWritableDir)) {
    setLogListener([this](LogLevel level, std::string_view line) {
        (level == LogLevel::Error ? errors : logLines).emplace_back(line);
    });
    setJavaBridge(&java);
    server_ = std::make_unique<support::LoopbackServer>([this](const httplib::Request& request,
                                                               httplib::Response& reply) {
        // The configuration is read anew for each request, so a test can change it between
        // launches.
        reply.body = request.path.starts_with("/packages/") ? files::read(MOSSBELL_BAKED_DIR + request.path)
                                                            : adConfiguration;
    });
    Endpoints::current() = {server_->url(), server_->url() + "/packages"};
    host.boot();
}

GameTest::~GameTest() {
    // Errors logged while quitting still count, because the list is checked only after this.
    host.quit();
    EXPECT_THAT(errors, testing::IsEmpty());
    // The observers write into posts_, so they have to go before that map is destroyed.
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

void GameTest::unlockCat(CharaId id) {
    data.setNeedTapCount(id, Common::getCharaInfo(id).at("needTap").asInt());
    data.setCharacterOpenTime(id, Common::getNowTime());
    data.setLastGiveFoodTime(id, Common::getNowTime());
}

void GameTest::unlockCatsOf(StageNo stageNo) {
    // Stage 2 covers cats 11 to 20.
    for (int index = 0; index < kCatsPerStage; ++index) unlockCat(firstCatOfStage(stageNo) + index);
}

void GameTest::feed(CharaId id, float days) {
    data.setFoodStatus(id, days, Common::foodMax(Common::getCharaInfo(id)));
}

void GameTest::installPackages(const std::vector<int>& packages) {
    for (const int number : packages) {
        const DownloadPackage package = Common::getDownloadPackage(number);
        const std::string url = package.at("url").asString();
        // The part taken from the URL keeps its leading slash: ".../a.zip" becomes
        // "<baked>/packages/a.zip".
        const std::string archive = MOSSBELL_BAKED_DIR "/packages" + url.substr(url.rfind('/'));
        if (unpackPackage(package, files::read(archive)) != Unpacked::Whole)
            throw std::runtime_error("cannot unpack " + archive);
    }
}

void GameTest::turnOnInterstitials() {
    adConfiguration = R"({"status": 201, "3": [{"ad_network_id": "9", "frequency": "0"},
                                               {"ad_network_id": "9", "frequency": "100"}]})";
}

void GameTest::startGame(StageNo stageNo) {
    skipIntroductions();
    data.setMainStageType(stageNo);
    player.relaunch();
}

void GameTest::startWithoutButterflies(StageNo stageNo) {
    // A running stage would save its own butterflies when it is left.
    host.quit();
    host.boot();
    data.setCustomerRemainingCount(stageNo, 0);
    data.setCustomerTouchedTime(stageNo, Common::getNowTime() + 60);
    startGame(stageNo);
}

const int& GameTest::pretendTutorialAt(int step) {
    saved::kTutorialEnd.set(false);
    data.setTutorialNo(step);
    return countPosts(notice::kTutorialNextShow);
}

void GameTest::placeItem(std::string_view category, int itemNo) {
    data.setInteriorItemSettingNo(scene().stageNo, category, itemNo);
    notifications::post(notice::kUpdateInteriorItem);
}

void GameTest::refreshAt(std::int64_t time) {
    host.setTime(time);
    data.setLastBonusTime();
    player.wait(30s);
}

int GameTest::logged(std::string_view words) const {
    return static_cast<int>(std::ranges::count_if(
        logLines, [&](const std::string& line) { return line.find(words) != line.npos; }));
}

int GameTest::heard(const std::string& key) const {
    return static_cast<int>(std::ranges::count_if(logLines, [&](const std::string& line) {
        // The slash and the extension pin the whole file name, so "bgm_main" does not count
        // "bgm_main_horror".
        return line.starts_with("audio play ") && line.ends_with("/" + key + ".mp3");
    }));
}

const int& GameTest::countPosts(const std::string& name) {
    // A second request for the same name returns the running count and adds no second observer,
    // which would count each post twice. The reference stays valid because a std::map does not
    // move its entries when it grows.
    const auto [entry, isNew] = posts_.try_emplace(name, 0);
    if (isNew) notifications::addObserver(this, name, [&count = entry->second](Ref*) { ++count; });
    return entry->second;
}
