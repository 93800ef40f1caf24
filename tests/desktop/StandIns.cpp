/*
 * Plays the game over the desktop's local service and covers, and checks what a player sees, what
 * gets paid and what reaches the system. The fixture replaces the browser and the clipboard with
 * lambdas that record what they are given and answer from a flag, so a test sets the flag, taps
 * through the game and then reads the record. The test of the system's own browser goes round
 * those lambdas and runs real scripts instead. Game time moves through the player's waits and the
 * host's frames.
 */
#include <filesystem>
#include <thread>

#include "Classes/Ads/AdManager.h"
#include "Classes/Ext/Installed.h"
#include "Classes/Ext/OpenUrl.h"
#include "Classes/Varnix/Varnix.h"
#include "Classes/common/Endpoints.h"
#include "Classes/common/Sounds.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/scenes/DownloadScene.h"
#include "desktop/Activity.h"
#include "desktop/Film.h"
#include "desktop/LocalService.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "engine/ui/Label.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace common;
using namespace desktop;
using testing::ElementsAre;

namespace {

/// The game as main() puts it together, but for the window, the browser and the clipboard.
class Desktop : public GameTest {
protected:
    // The callback writes into a local, so the requests are finished before the function returns;
    // 0 is left if no answer came.
    int statusOf(const std::string& url) {
        int status = 0;
        http::get({url}, [&](const http::Response& response) { status = response.status; });
        host.finishRequests();
        return status;
    }

    std::vector<std::string> opened;
    bool browserWorks = true;
    std::string clipboard;
    bool clipboardWorks = true;
    // Both lambdas read their flag at the moment of the call, so a test can change the answer
    // halfway through, and they record the text even when they answer false.
    Shell shell{.openInBrowser =
                    [this](const std::string& url, const std::function<void(bool)>& answer) {
                        opened.push_back(url);
                        answer(browserWorks);
                    },
                .copyToClipboard =
                    [this](const std::string& text) {
                        clipboard = text;
                        return clipboardWorks;
                    }};
    // Binds to the current endpoints themselves, not to a copy, and sets them anew for each test.
    // It stands before the service, whose constructor takes it.
    Endpoints& endpoints = Endpoints::current() = {"https://ads.example.com", "https://files.example.com"};
    LocalService service{endpoints, MOSSBELL_BAKED_DIR "/packages"};
    // Last, so that it is destroyed first, while the shell and the records that the lambdas write
    // to still exist.
    Activity activity{shell};
};

TEST_F(Desktop, ServiceTurnsVideosOnAndLeavesOneBannerAndNoInterstitial) {
    host.fixChance(0);
    startGame();
    Ads::AdManager::showAllScreenImage(Ads::AdManager::kDialogInterstitial);
    // The one child is the banner, so asking for an interstitial just before has added nothing.
    EXPECT_EQ(Director::instance().overlay().childCount(), 1);
    EXPECT_TRUE(player.sees("imgBanner"));
    EXPECT_TRUE(player.sees("movieCharacter"));
    EXPECT_EQ(Varnix::getReleaseStatus(), 0);
    host.saveScreen("Activity-banner");

    Ads::AdManager::hideBanner();
    EXPECT_FALSE(player.sees("imgBanner"));
}

TEST_F(Desktop, ServiceHasTheFourPackagesAndNothingElse) {
    startGame();
    Director::instance().replaceScene(DownloadScene::createScene({1, 2, 3, 4}));
    host.stepFrames(1);
    host.finishRequests();
    EXPECT_EQ(player.find<CommonDialog>().key(), message::kDownloadSuccess);

    // The third path is `/../assets/infos/Room.plist` with its dots and slash in percent form, and
    // the last one only begins like a package that exists.
    for (const char* path : {"/", "/package5.zip", "/%2e%2e%2fassets/infos/Room.plist", "/package1.zip.tmp"})
        EXPECT_EQ(statusOf(endpoints.packages + path), 404) << path;
}

TEST_F(Desktop, ServiceLeavesARealAddressAlone) {
    Endpoints mixed{"https://ads.mossbell.test", "https://files.example.com"};
    const LocalService other(mixed, "/nowhere");
    EXPECT_EQ(mixed.adService, "https://ads.mossbell.test");
    EXPECT_EQ(statusOf(mixed.packages + "/package1.zip"), 404);
}

TEST_F(Desktop, FilmTakesAllTouchesAndPaysWhenItEnds) {
    startGame();
    // Measured before the film starts, since the tap below goes to a bare point on the screen,
    // whatever covers the button by then.
    const Vec2 menuButton = player.middleOf(player.find("btnMenu"));
    Ads::AdManager::showVideo();
    for (const auto& [time, name] :
         {std::pair{1.1s, "Film-chase"}, {1.1s, "Film-leap"}, {2.4s, "Film-friends"}}) {
        player.wait(time);
        host.saveScreen(name);
    }
    // The waits come to 4.6 s and the film is still on. The tap on the menu button's place must
    // open nothing, and no points may have been paid before the end.
    player.tapAt(menuButton);
    EXPECT_FALSE(player.sees<ModalLayer>());
    EXPECT_FALSE(Sounds::isPlayBgm());
    EXPECT_EQ(data.getPoint(), 0);

    player.waitUntil([&] { return !player.sees<Film>(); }, 1s);
    EXPECT_EQ(data.getPoint(), 10);
    player.tap("btnClose");
}

TEST_F(Desktop, MovieCharacterCountsAFinishedFilmButNotASkippedOne) {
    host.fixChance(0);
    startGame();
    // The skipped film comes first: it must leave the count at 0, so the 1 after the second round
    // is the finished film's alone.
    for (const bool skips : {true, false}) {
        player.tap("imgMovieChara31/button");
        player.confirm();
        if (skips) player.tap("btnSkip");
        // Longer than a whole film, so that a skipped one that still counted at its usual end
        // would be caught too.
        player.wait(6s);
        EXPECT_EQ(data.getCharacterMovieCount(31), skips ? 0 : 1);
    }
    EXPECT_TRUE(Sounds::isPlayBgm());
}

TEST_F(Desktop, InterstitialHoldsTheSceneUntilOneTapClosesIt) {
    startGame();
    bool ran = false;
    // Due after 0.1 s, yet a full second under the interstitial must not run it, which shows that
    // the scene's clock stands still.
    scene().runAfter(0.1f, [&] { ran = true; });
    Ads::AdManager::showAllScreenRecommend();
    player.wait(1s);
    host.saveScreen("Activity-interstitial");
    EXPECT_FALSE(ran);

    // Aimed at the menu button under the card: the touch may close the card but must not open the
    // menu as well.
    player.poke("btnMenu");
    player.wait(1s);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(player.sees<Card>() || player.sees<ModalLayer>());
}

TEST_F(Desktop, SharingCopiesTheTextShowsThePathAndAlwaysFinishes) {
    startGame();
    player.tap("btnShare");
    player.wait(0.1s);
    player.tap("btnTwitter");
    EXPECT_THAT(clipboard, testing::EndsWith("#Mossbell"));
    // The path is broken after its last slash, which gives the file's name a line of its own.
    EXPECT_THAT(player.reads("textPath"), testing::EndsWith("/\nscreenshot.png"));
    EXPECT_TRUE(player.sees("textCopied"));
    host.saveScreen("Activity-share");
    player.poke("imgOk");

    clipboardWorks = false;
    player.tap("btnLine");
    EXPECT_FALSE(player.sees("textCopied"));
    EXPECT_FALSE(player.sees<CommonDialog>());
}

TEST_F(Desktop, OnlyWebAddressesReachTheBrowser) {
    for (const char* url :
         {"https://example.com/a", "file:///etc/passwd", "--help", "", "http://example.com/b"})
        Ext::OpenUrl::show(url);
    EXPECT_THAT(opened, ElementsAre("https://example.com/a", "http://example.com/b"));
}

TEST_F(Desktop, ALinkThatNoBrowserTookIsShownToThePlayer) {
    startGame();
    Ext::OpenUrl::show("https://example.com/a");
    EXPECT_FALSE(player.sees<Card>());

    browserWorks = false;
    player.openFromMenu("btnSetting");
    player.tap("btnReview");
    // The lambda records an address even when it refuses it, so the card must show exactly the one
    // that was tried.
    EXPECT_EQ(player.reads("textLink"), opened.back());
    expectUnwrapped(player.find<Label>("textLink"));
    host.saveScreen("Activity-link");
    player.poke("imgOk");
    EXPECT_FALSE(player.sees<Card>());
    EXPECT_TRUE(player.sees("btnReview"));
}

TEST_F(Desktop, SystemBrowserIsTheOneThatXdgOpenFinds) {
    const std::string folder = host.writableDir() + "/bin";
    std::filesystem::create_directories(folder);
    const std::string path = std::getenv("PATH");
    // With only this folder on the path, the machine's own xdg-open cannot be found. The old value
    // was copied first, because setenv may invalidate what getenv returned.
    setenv("PATH", folder.c_str(), 1);
    std::vector<bool> answers;
    // No opener at all, one that fails, and one that succeeds only if its first argument is the
    // unchanged address: hence false, false, true. The scripts name their shell by its full path,
    // so they run without the usual PATH.
    for (const char* opener :
         {"", "#!/bin/sh\nexit 3\n", "#!/bin/sh\n[ \"$1\" = https://example.com/a ]\n"}) {
        if (*opener) {
            files::write(folder + "/xdg-open", opener);
            std::filesystem::permissions(folder + "/xdg-open", std::filesystem::perms::owner_all);
        }
        bool answered = false;
        Shell::system().openInBrowser("https://example.com/a", [&](bool opened) {
            answers.push_back(opened);
            answered = true;
        });
        // The opener runs in real time, however fast the game's clock goes.
        for (int tries = 0; !answered && tries < 500; ++tries) {
            std::this_thread::sleep_for(10ms);
            host.stepFrames(1);
        }
    }
    setenv("PATH", path.c_str(), 1);
    EXPECT_THAT(answers, ElementsAre(false, false, true));
}

TEST_F(Desktop, InstallIdIsMadeOnceAndNoOtherAppIsInstalled) {
    const std::string id = Varnix::getUniqueId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    startGame();
    EXPECT_EQ(Varnix::getUniqueId(), id);
    EXPECT_FALSE(Ext::Installed::isInstalled("com.example.other"));
}

}  // namespace
