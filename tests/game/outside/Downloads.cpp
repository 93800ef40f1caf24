#include <filesystem>

#include "Classes/characters/ZoomDialog.h"
#include "Classes/common/Endpoints.h"
#include "Classes/common/Unpacking.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/scenes/DownloadScene.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "tests/game/GameTest.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;
using namespace common;
namespace fs = std::filesystem;

namespace {

constexpr char kNoConnection[] = "失败…请查看通信环境。";
constexpr char kBadPackage[] = "失败…请再次尝试。";

class Downloads : public GameTest {
protected:
    void open(std::vector<int> packages) {
        Director::instance().replaceScene(DownloadScene::createScene(std::move(packages)));
        host.stepFrames(1);
    }
    /// The reason for failing that the screen gives, once package 2 and then 3 have been asked for.
    std::string failureOfDownload() {
        const auto before = filesKept();
        open({2, 3});
        host.finishRequests();
        EXPECT_EQ(player.find<CommonDialog>().key(), message::kDownloadFailed);
        EXPECT_EQ(filesKept(), before);
        player.confirm();
        EXPECT_TRUE(player.sees("imgBg/btnClose"));
        return status();
    }

    std::string status() const { return player.reads("imgTextFrame/textMessage"); }
    std::string hiddenText(std::string_view name) const {
        return player.find("imgBg").child<Label>(name).text();
    }
    static std::set<fs::path> filesKept() {
        return {fs::directory_iterator(files::writablePath()), fs::directory_iterator()};
    }

    const std::string archive = files::read(MOSSBELL_BAKED_DIR "/packages/package2.zip");
    const ValueVector fileList = Common::getDownloadPackage(2).at("fileList").asVector();
    const std::string lastFile = fileList.at(fileList.size() - 1).asString();
};

TEST_F(Downloads, LeadFromTheQuestionToTheCloseUp) {
    unlockCat(11);
    data.setSubLayerNo(2, Common::getCharaInfo(11).at("subLayerNo").asInt());
    startGame(2);
    const auto zoomOnCat = [&] {
        player.poke(*player.find("characters").children().front());
        player.tap("btnZoomIcon");
    };
    zoomOnCat();
    player.confirm();
    EXPECT_FALSE(player.sees("imgBg/btnClose"));
    host.saveScreen("DownloadScene");

    host.finishRequests();
    EXPECT_EQ(player.find<CommonDialog>().key(), message::kDownloadSuccess);
    EXPECT_FALSE(files::exists(files::writablePath() + "data.zip"));
    player.confirm();
    player.wait(1s);
    EXPECT_EQ(status(), "下载结束");
    EXPECT_FALSE(player.sees("imgGaugeFrame"));
    host.saveScreen("DownloadScene-done");

    player.tap("imgBg/btnClose");
    player.waitForPlayScene();
    zoomOnCat();
    EXPECT_TRUE(player.sees<ZoomDialog>());
}

TEST_F(Downloads, FetchOnlyTheMissingPackagesOneAfterAnother) {
    startGame();
    ASSERT_TRUE(unpackPackage(Common::getDownloadPackage(2), archive));
    open({2});
    EXPECT_EQ(http::pending(), 0);
    EXPECT_EQ(status(), "已下载。");
    EXPECT_FALSE(player.sees<CommonDialog>());
    EXPECT_TRUE(player.sees("imgBg/btnClose"));

    open({3, 2, 4});
    EXPECT_EQ(hiddenText("textDLCount"), "0 / 2");
    host.finishRequests();
    EXPECT_EQ(hiddenText("textDLCount"), "2 / 2");
    EXPECT_EQ(player.all<CommonDialog>().size(), 1);
    EXPECT_TRUE(Common::zipFileDataExists(3) && Common::zipFileDataExists(4));
}

TEST_F(Downloads, ABadReplyFailsAndLeavesNoFileBehind) {
    std::string lackingAFile = archive;
    for (std::size_t at; (at = lackingAFile.find(lastFile)) != archive.npos;) lackingAFile[at] = '#';
    std::string damaged = archive;
    damaged[archive.size() * 3 / 4] ^= 1;
    const struct {
        const char* what;
        int status;
        std::string body;
        const char* reason;
    } replies[] = {{"an error status", 500, archive, kNoConnection},
                   {"a missing entry", 200, lackingAFile, kBadPackage},
                   {"a damaged entry", 200, damaged, kBadPackage},
                   {"half an archive", 200, archive.substr(0, archive.size() / 2), kBadPackage},
                   {"nothing", 200, "", kBadPackage}};

    startGame();
    for (const auto& scripted : replies) {
        SCOPED_TRACE(scripted.what);
        const support::LoopbackServer server([&](const httplib::Request& request, httplib::Response& reply) {
            EXPECT_EQ(request.path, "/package2.zip");
            reply.status = scripted.status;
            reply.body = scripted.body;
        });
        Endpoints::current().packages = server.url();
        EXPECT_EQ(failureOfDownload(), scripted.reason);
    }
    Endpoints::current().packages = support::LoopbackServer::kNobody;
    EXPECT_EQ(failureOfDownload(), kNoConnection);
    player.wait(1s);
    host.saveScreen("DownloadScene-failed");
}

TEST_F(Downloads, AFileThatCannotBeWrittenFails) {
    startGame();
    for (const std::string& name : {lastFile, lastFile + ".tmp", std::string("data.zip")}) {
        fs::create_directory(files::writablePath() + name);
        EXPECT_EQ(failureOfDownload(), kBadPackage);
        EXPECT_EQ(takeErrors().size(), 1) << name;
    }
}

TEST_F(Downloads, NoNameLeadsOutOfTheWritableDirectory) {
    files::setRoots(MOSSBELL_BAKED_DIR "/assets", host.writableDir() + "/inner");
    std::string escaping = archive;
    for (std::size_t at; (at = escaping.find("package2/")) != archive.npos;)
        escaping.replace(at, 9, "packag../");
    const ValueMap package{{"zipDirectoryName", "packag"}, {"fileList", ValueVector{"../" + lastFile}}};

    EXPECT_FALSE(unpackPackage(package, escaping));
    EXPECT_FALSE(files::exists(host.writableDir() + '/' + lastFile));
    EXPECT_EQ(takeErrors().size(), 1);
}

TEST_F(Downloads, AReplyAfterTheScreenWasLeftShowsNothing) {
    startGame();
    open({2});
    player.goAwayFor(20min);
    host.finishRequests();
    EXPECT_NE(MainScene::running(), nullptr);
    EXPECT_FALSE(player.sees<CommonDialog>());
}

}  // namespace
