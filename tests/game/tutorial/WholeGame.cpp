/*
 * Befriends the cats stage by stage after the tutorial, waits for the two movie characters, and
 * then pages through the picture book to compare its texts. The helpers clear away dialogs before
 * they tap, since a notice or bonus game may have come up in between. A close-up does not count as
 * such an interruption, because befriending a cat takes place inside it. The loops that wait for
 * progress are bounded, so a game that hangs ends the test with a message.
 */
#include "Classes/Ext/NativeCallbacks.h"
#include "Classes/characters/CatRules.h"
#include "Classes/characters/MainCharaButton.h"
#include "Classes/characters/SubLayer.h"
#include "Classes/characters/ZoomDialog.h"
#include "Classes/dialogs/Tile.h"
#include "Classes/dialogs/general/PicBook.h"
#include "tests/game/tutorial/TutorialTest.h"

using namespace engine;
using namespace common;

namespace {

/// Plays to the last page of the picture book. The save is only read, to know when to stop tapping.
class WholeGame : public TutorialTest {
protected:
    static bool isComplete(const ValueMap& cat) { return picbook::isLineOpen(cat, kPicBookLevels); }

    static bool isInterrupted() {
        const Node* dialogs = ModalLayer::modals();
        return dialogs && dialogs->childCount() > 0 &&
               !dynamic_cast<ZoomDialog*>(dialogs->children().back().get());
    }

    /// Plays a bonus game to its end, and closes notices.
    void clearInterruptions() {
        constexpr const char* kWaysOn[] = {"btnCenter", "btnClose", "btnStart",   "btnStop1", "btnStop2",
                                           "btnStop3",  "btnA",     "grayBtns/5", "btnDialog"};
        // Each round waits 0.3 s, so a dialog gets at least 30 s of game time before the throw.
        for (int tries = 0; isInterrupted(); ++tries) {
            if (tries == 100) throw std::runtime_error("a dialog does not go away");
            for (const char* path : kWaysOn) {
                // Looked at again for each name, as the poke before may have closed the dialog; a
                // later name could then match a button outside it.
                if (!isInterrupted() || !player.sees(path)) continue;
                if (player.canReach(player.find(path))) player.poke(path);
            }
            player.wait(0.3s);
        }
    }

    /// Taps the point again and again. Butterflies that get in the way are caught.
    void tapUntil(Vec2 point, const std::function<bool()>& done) {
        // The goal is checked before the first tap, so one that is already reached costs no tap.
        for (int taps = 0; !done(); ++taps) {
            if (taps == 3000) throw std::runtime_error("tapping leads nowhere");
            clearInterruptions();
            player.tapAt(point);
        }
        logLines.clear();
    }

    void tap(std::string_view path) {
        clearInterruptions();
        player.tap(path);
    }

    void walkOn() {
        clearInterruptions();
        player.walk("btnRight");
    }

    void bringHome(int id) {
        const MainCharaButton* paw = player.findPaw(id);
        // Without a paw there is nothing to tap, and the cat is taken to be at home.
        if (!paw) return;
        const CharaInfo cat = Common::getCharaInfo(id);
        tapUntil(player.middleOf(*paw), [&] { return cats::isAtHome(cat); });
    }

    void openCloseUp(int id) {
        clearInterruptions();
        player.poke(*player.find<SubLayer>().child("imgBase").child("characters").findChildByTag(id));
        tap("btnZoomIcon");
        // The magnifier may bring up the question whether to download instead of the close-up. The
        // download is then carried through and the method calls itself to open the close-up, which
        // ends as soon as the question no longer comes.
        if (!player.seesText("现在下载吗")) return;

        player.confirm();
        host.finishRequests();
        ASSERT_TRUE(player.seesText("下载完成"));
        ++downloads;
        player.confirm();
        player.wait(1s);
        player.tap("imgBg/btnClose");
        player.waitForPlayScene();
        openCloseUp(id);
    }

    void befriend(int id) {
        bringHome(id);
        openCloseUp(id);
        tap("btnFood");
        const ValueMap cat = Common::getCharaInfo(id);
        const Node& figure = *player.find<ZoomDialog>().child("characters").children().front();
        tapUntil(player.middleOf(figure), [&] { return isComplete(cat); });
        // The magnifier is tapped again to leave the close-up. It has to happen here, since
        // clearInterruptions() leaves a ZoomDialog on top alone.
        tap("btnZoomIcon");
    }

    void watchVideoIfOffered() {
        if (!player.sees("imgSurprised/button")) return;
        tapUntil(player.middleOf(player.find("imgSurprised/button")),
                 [&] { return player.seesText("来串门啦"); });
        player.confirm();
        // No real player runs here, so the test makes the callbacks itself, in the order of a
        // video that starts, plays for the 30 s away, finishes and is closed.
        Ext::movieStartPlaying();
        player.goAwayFor(30s);
        Ext::movieFinishedPlaying();
        Ext::movieAdClose();
        player.wait(4s);
    }

    int downloads = 0;
};

TEST_F(WholeGame, EveryPageOfThePictureBookCanBeCompleted) {
    java.videoReady = true;
    player.relaunch();
    finishTutorial();
    for (int stageNo = 1; stageNo <= kStageCount; ++stageNo) {
        watchVideoIfOffered();
        for (int id = firstCatOfStage(stageNo); id < firstCatOfStage(stageNo) + kCatsPerStage; ++id) {
            SCOPED_TRACE("cat " + std::to_string(id));
            befriend(id);
        }
        player.relaunchAfter(24h);
        walkOn();
    }
    EXPECT_EQ(downloads, 4);

    // These two are not tapped like the others; the videos are what brings them on. Each walk
    // follows two minutes away, so 300 walks allow ten hours of game time.
    for (int walks = 0; !isComplete(Common::getCharaInfo(31)) || !isComplete(Common::getCharaInfo(32));
         ++walks) {
        ASSERT_LT(walks, 300) << "the movie characters stay away";
        watchVideoIfOffered();
        player.goAwayFor(2min);
        walkOn();
    }

    tap("btnMenu");
    player.tap("btnPicBook");
    // The last tile has to lead to page 1, where the loop below starts before it turns one page at
    // a time.
    player.tap(*player.all<Tile>().back());
    for (int id = 1; id <= kLastCharaId; ++id) {
        ASSERT_EQ(player.reads("textPicNo"), picbook::caption(id));
        const ValueMap cat = Common::getCharaInfo(id);
        for (const char* line : {"personality", "favorite", "description"})
            EXPECT_TRUE(player.seesText(cat.at("picInfos").asMap().at(line).asString())) << id << " " << line;
        if (id == kLastCharaId) break;
        player.tap("btnRight");
        player.look();
    }
}

}  // namespace
