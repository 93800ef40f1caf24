/*
 * Plays the help pages, the flyer, the leaving-home and food lessons, the app bonus list and the
 * sticker dialog through a simulated player, and checks what is in view after each tap. The tests
 * share helpers that turn a page, ask which page covers the middle of the view and tap through a
 * lesson. Most start the game, open one dialog and read its texts, pictures, sounds or recorded
 * Java calls. Positions count only once a page has stopped moving, so waits stand between a turn
 * and the check after it.
 */
#include "Classes/common/Settings.h"
#include "Classes/common/SoundKeys.h"
#include "Classes/dialogs/general/AppBonusDialog.h"
#include "Classes/dialogs/general/FlyerDialog.h"
#include "Classes/dialogs/general/LeavingHomeDialog.h"
#include "Classes/dialogs/general/LeavingHomeTutorialDialog.h"
#include "engine/base/Text.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace common;
using testing::ElementsAre;

namespace {

class Pages : public GameTest {
protected:
    /// Taps something that turns a page, and lets the page come to rest.
    void turn(std::string_view button) {
        player.tap(button);
        // inView() judges by position, so a check made while the page still slides could see the
        // old page or neither.
        player.wait(0.5s);
    }

    // Goes by geometry, not by existence: a page that can be found by name but lies beside the
    // view does not cover this point.
    bool inView(std::string_view page) const { return player.find(page).covers({320, 600}); }

    /// Taps through a lesson that has one page for each of the words.
    void readLesson(const std::string& name, const std::vector<std::string>& words) {
        for (std::size_t page = 0; page < words.size(); ++page) {
            // Looks for the words of the other pages too, so a lesson that shows two pages at once
            // fails as well as one that shows the wrong page.
            for (std::size_t other = 0; other < words.size(); ++other)
                EXPECT_EQ(player.seesText(words[other]), other == page) << words[other];
            host.saveScreen(format("LeavingHomeTutorialDialog-%s%zu", name.c_str(), page + 1));
            player.tap("btnDialog");
        }
        // The tap on the last page has to close the lesson. One with more pages than words would
        // still be open here.
        EXPECT_FALSE(player.sees<LeavingHomeTutorialDialog>());
    }
};

TEST_F(Pages, EveryHelpTopicOpensThePageOfItsTitle) {
    startGame();
    player.openFromMenu("btnHowTo");
    for (int topic = 1; topic <= 9; ++topic) {
        const std::string icon = format("btnTopic%d", topic);
        const std::string page = format("detail%d", topic);
        // The list shows three topics a page, so topics 1, 4 and 7 come first on theirs: 7 / 3 + 1
        // gives list 3.
        if (topic % 3 == 1) host.saveScreen(format("HowToDialog-list%d", topic / 3 + 1));
        // Read before the turn, while the list is still in view, to be compared with the title on
        // the page that opens.
        const std::string title = player.reads(icon + "/textTitle");
        turn(icon);
        EXPECT_TRUE(inView(page)) << topic;
        EXPECT_EQ(player.reads(page + "/textTitle"), title);
        host.saveScreen(format("HowToDialog-page%d", topic));
        player.tap("btnBack");
        EXPECT_FALSE(player.sees("btnBack"));
        // Moves the list on after topics 3, 6 and 9. The turn after 9 wraps to the first list,
        // which the check below the loop relies on.
        if (topic % 3 == 0) turn("btnRight");
    }
    EXPECT_TRUE(inView("list1"));
    player.tap("btnClose");
    EXPECT_FALSE(player.sees<ModalLayer>());
}

TEST_F(Pages, HelpListWrapsWhileTheExplanationsStopAtTheirEnds) {
    startGame();
    player.openFromMenu("btnHowTo");
    turn("btnTopic1");
    turn("btnLeft");
    EXPECT_TRUE(inView("detail1"));
    // Ten taps are more than the eight steps from page 1 to page 9. One step back shows page 8
    // only if the surplus taps did nothing; with wrapping they would have led to page 2, and the
    // step back to page 1.
    player.tap("btnRight", 10);
    turn("btnLeft");
    EXPECT_TRUE(inView("detail8"));
    player.tap("btnBack");
    EXPECT_TRUE(inView("list1"));
    turn("btnLeft");
    EXPECT_TRUE(inView("list3"));
}

TEST_F(Pages, HelpTopicDimsWhileHeldAndASwipeOverItOnlyTurnsTheList) {
    startGame();
    player.openFromMenu("btnHowTo");
    const Node& icon = player.find("btnTopic2");
    // Taken before the swipe, which moves the icon along with its list.
    const Vec2 middle = player.middleOf(icon);
    player.touch(TouchEventType::Began, middle);
    EXPECT_EQ(icon.opacity(), 150);
    player.touch(TouchEventType::Cancelled, middle);
    EXPECT_EQ(icon.opacity(), 255);

    player.drag(middle, {middle.x - 200, middle.y});
    player.wait(0.5s);
    // Full opacity shows that the swipe took the touch away from the icon and did not leave it
    // looking pressed.
    EXPECT_EQ(icon.opacity(), 255);
    EXPECT_TRUE(inView("list2"));
}

TEST_F(Pages, FlyerMarksTodayAlone) {
    startWithoutButterflies();
    // Pairs the weekday that is set with the one that must be marked. The first pair leaves the
    // day to the clock, which the test expects to stand on a Sunday.
    for (const auto& [debugDay, today] :
         {std::pair{kRealWeekday, kSunday}, {kSaturday, kSaturday}, {kWednesday, kWednesday}}) {
        data.setDebugWeek(debugDay);
        player.tap("btnFlyer");
        for (int day = kSunday; day <= kSaturday; ++day)
            EXPECT_EQ(player.sees(format("week%d", day)), day == today);
        if (today == kWednesday) host.saveScreen("FlyerDialog");
        player.tap("btnClose");
    }
    // One sound for each of the three openings.
    EXPECT_EQ(heard("se_tirasi"), 3);
}

TEST_F(Pages, FlyerStaysAwayForTheDayOnlyIfClosedWithItsBoxTicked) {
    startWithoutButterflies();
    player.tap("btnFlyer");
    // Two taps tick the box and clear it again, so closing must not hide the flyer.
    player.tap("btnTodayHide", 2);
    player.tap("btnClose");
    player.relaunch();
    // This tap needs the flyer to be back after the relaunch. The box is ticked this time, but the
    // game is relaunched without closing the flyer, which must not count either.
    player.tap("btnTodayHide");
    player.relaunch();
    // The box has to come up clear again, or this tap would untick it and the flyer would return
    // after the close.
    player.tap("btnTodayHide");
    host.saveScreen("FlyerDialog-ticked");
    player.tap("btnClose");
    player.relaunch();
    EXPECT_FALSE(player.sees<FlyerDialog>());
    player.relaunchAfter(24h);
    EXPECT_TRUE(player.sees<FlyerDialog>());
}

TEST_F(Pages, OnlyTheFirstLeavingHomeNoticeEverClosedIsFollowedByItsLesson) {
    for (const int id : {1, 2, 3}) unlockCat(id);
    startGame();
    saved::kTutorialLeavingHomeEnd.set(false);
    // Keeps the flyer from joining the dialogs that are counted and closed below.
    data.setCanShowTodayFlyer(false);
    player.goAwayFor(24h * 12);
    // The notices lie on top of each other, with that of cat 3 uppermost, so it is the first to be
    // closed.
    player.waitUntil([&] { return player.all<LeavingHomeDialog>().size() == 3; });
    host.saveScreen("LeavingHomeDialog");
    const auto notice = [](int id) { return "肚子饿了的" + nameOfCat(id) + "出去觅食\n离家出走了…"; };
    EXPECT_TRUE(player.seesText(notice(3)));
    player.tap("btnClose");
    EXPECT_FALSE(player.seesText(notice(3)));
    EXPECT_TRUE(saved::kTutorialLeavingHomeEnd.get());

    readLesson("leaving", {"会离家出走！", "会显示这个标记！", "查看吧！"});
    // Closes the two notices that remain. A second lesson after either of them would leave a layer
    // open and fail the last check.
    for (int left = 2; left > 0; --left) {
        player.tap("btnClose");
        player.look();
    }
    EXPECT_FALSE(player.sees<ModalLayer>());
}

TEST_F(Pages, FoodLessonTakesOneTapAPageAndIgnoresTapsBesideIt) {
    unlockCat(1);
    startGame();
    saved::kTutorialFoodCareEnd.set(false);
    refreshAt(Common::getNowTime() + 5 * kSecondsPerDay);
    // A tap beside the button. If it turned the page, readLesson() would miss the words of the
    // first page.
    player.tapAt({320, 200});
    readLesson("care", {"意外的举动!?", "看看吧！"});
}

TEST_F(Pages, AppBannerOpensItsStoreAndIsMarkedSoonAfterTheInstallation) {
    java.installedApps = {"com.example.mossbell.bakery"};
    startGame();
    player.tap("btnAppBonus");
    const auto marks = [&] {
        return std::vector{player.reads("app1/textInstall"), player.reads("app2/textInstall"),
                           player.reads("app3/textInstall")};
    };
    EXPECT_THAT(marks(), ElementsAre("インストール：済", "インストール：未", "インストール：未"));
    host.saveScreen("AppBonusDialog");

    player.tap("app3");
    player.tap("app1");
    EXPECT_THAT(java.callsOf("showOpenUrl"),
                ElementsAre(ElementsAre("https://store.example.com/apps/starpost"),
                            ElementsAre("https://store.example.com/apps/bakery")));
    // Swaps the installed app while the dialog stays open: the marks must follow without a new
    // opening, and the first app must lose its mark.
    java.installedApps = {"com.example.mossbell.starpost"};
    player.wait(5.1s);
    EXPECT_THAT(marks(), ElementsAre("インストール：未", "インストール：未", "インストール：済"));
    player.tap("btnClose");
    EXPECT_FALSE(player.sees<AppBonusDialog>());
}

TEST_F(Pages, StickersPlayOnAfterAVisitToTheirShopAndAtEveryOpening) {
    startGame();
    for (int opening = 0; opening < 2; ++opening) {
        player.openFromMenu("btnStamp");
        // Counted after the dialog has opened, so that sounds from the way there do not matter.
        const int closing = heard(sound::kClose), confirming = heard(sound::kConfirm);
        player.tap("btnGo");
        EXPECT_EQ(heard(sound::kClose), closing + 1);
        EXPECT_EQ(heard(sound::kConfirm), confirming);
        std::set<std::string> pictures;
        for (int frame = 0; frame < 40; ++frame) {
            for (int number = 1; number <= 6; ++number)
                pictures.insert(player.pictureOf(format("sample%d", number)));
            player.wait(0.1s);
        }
        // Six stickers with three different pictures each, gathered over 40 looks 0.1 s apart.
        EXPECT_EQ(pictures.size(), 6u * 3);
        if (opening == 0) host.saveScreen("StampDialog");
        player.tap("btnClose");
        // The pictures are released with the dialog, so the second round also shows that they load
        // again.
        EXPECT_FALSE(frames::contains("stamp/sample1_1.png"));
    }
    EXPECT_THAT(java.callsOf("showOpenUrl"),
                ElementsAre(ElementsAre(settings::kStickerShopUrl), ElementsAre(settings::kStickerShopUrl)));
}

TEST_F(Pages, StickersHoldTheirLastPictureForAsLongAsChanceSays) {
    startGame();
    // Counts the frames stepped until the condition holds, and gives 0 without a step if it holds
    // already.
    const auto framesUntil = [&](const std::function<bool()>& condition) {
        int frames = 0;
        for (; !condition(); ++frames) host.stepFrames(1);
        return frames;
    };
    const auto dancing = [&] { return player.pictureOf("sample1") == "stamp/sample1_3.png"; };
    // The first sticker nods for 0.8 s, dances, then rests for a chance time before it nods again.
    for (const int draw : {0, 37}) {
        host.fixChance(draw);
        player.openFromMenu("btnStamp");
        framesUntil(dancing);
        // Lets the current dance end first, so that the count below starts with the rest.
        framesUntil([&] { return !dancing(); });
        // The count covers the rest and the next nod. At 60 frames a second, 78 frames are 1.3 s,
        // which leaves a rest of 0.5 s.
        const double rest = framesUntil(dancing) / 60.0 - 0.8;
        // A draw of 0 gives 0.5 s and one of 37 gives 4.2 s. The tolerance is three frames.
        EXPECT_NEAR(rest, (5 + draw % 50) * 0.1, 0.05) << draw;
        player.tap("btnClose");
    }
}

}  // namespace
