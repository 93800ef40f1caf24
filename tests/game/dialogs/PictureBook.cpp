/*
 * Checks the picture book: which characters its list shows as unlocked, what a character's page
 * reveals as closeness grows, and how arrows, swipes, back and close move between the list and the
 * pages. Tests write the save data first, open the book from the menu, reach a character through
 * its tile and read the page. The tutorial test instead creates the list layer itself and sets the
 * tutorial step by hand before each stage. The last test walks through the pages of all characters
 * and measures their labels against the paper.
 */
#include "Classes/common/Tutorial.h"
#include "Classes/dialogs/Tile.h"
#include "Classes/dialogs/general/PicBookDetailDialog.h"
#include "Classes/dialogs/general/PicBookListDialog.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace common;
using testing::ElementsAre;

namespace {

// Takes the expected wording from the character data, so the tests compare with the same source
// and hold no copy of the lines.
std::string lineOf(int id, const char* key) {
    return Common::getCharaInfo(id).at("picInfos").asMap().at(key).asString();
}

class PictureBook : public GameTest {
protected:
    // Counts from 0, so the second page is 1.
    int listPage() const { return player.find<PageView>("pageView").currentPage(); }

    Tile& icon(int id) const {
        const auto icons = player.all<Tile>();
        // The tag of a tile is its character id. For an id without a tile the index is the size of
        // the list, which at() rejects.
        return *icons.at(std::ranges::find(icons, id, &Tile::tag) - icons.begin());
    }

    void openPage(int id) {
        // The tile may lie on another page of the list, where a tap would not reach it.
        player.scrollTo(icon(id));
        player.tap(icon(id));
    }
};

TEST_F(PictureBook, CatsUnlockByTapsAndMovieCharactersByAVideo) {
    for (const int id : {1, 2, 3, 4, 31}) unlockCat(id);
    // Puts cat 3 one tap short of unlocking, so it must still look locked between its unlocked
    // neighbours.
    data.addNeedTapCount(3, -1);
    // Character 32 has had a video and no taps, while 31 has had its taps and no video. Only 32
    // may show as unlocked.
    data.setCharacterMovieCount(32, 1);
    startGame();
    player.openFromMenu("btnPicBook");
    EXPECT_THAT(player.picturesOn(icon(1)), ElementsAre("01_on_icon.png"));
    EXPECT_THAT(player.picturesOn(icon(3)), ElementsAre("00_box_lock.png", "03_lock_icon.png"));
    EXPECT_THAT(player.picturesOn(icon(31)), ElementsAre("00_box_lock.png", "31_lock_icon.png"));
    EXPECT_THAT(player.picturesOn(icon(32)), ElementsAre("32_on_icon.png"));
    host.saveScreen("PicBookListDialog");

    openPage(3);
    EXPECT_THAT(player.picturesOn(player.find("imgCharaFrame")),
                ElementsAre("00_box_lock.png", "03_lock_icon.png"));
    EXPECT_EQ(player.reads("textName"), "？？？");
    host.saveScreen("PicBookDetailDialog-locked");
    player.tap("btnRight");
    EXPECT_THAT(player.picturesOn(player.find("imgCharaFrame")), ElementsAre("04_on_icon.png"));
    EXPECT_EQ(player.reads("textName"), nameOfCat(4));
}

TEST_F(PictureBook, LinesOpenOneAfterAnotherWithCloseness) {
    const struct {
        int id, count, lines;
    } cases[] = {{1, 99, 0}, {1, 100, 1}, {1, 399, 1}, {1, 400, 2}, {1, 899, 2}, {1, 900, 3},
                 {31, 0, 0}, {31, 1, 1},  {31, 3, 1},  {31, 4, 2},  {31, 8, 2},  {31, 9, 3}};
    unlockCat(1);
    startGame();
    player.openFromMenu("btnPicBook");
    for (const auto [id, count, lines] : cases) {
        SCOPED_TRACE(fillFormat("character %d at %d", id, count));
        // Ids after the last cat belong to movie characters, whose closeness counts videos and not
        // taps.
        if (id > kLastCatId) {
            data.setCharacterMovieCount(id, count);
        } else {
            data.setCharacterTapCount(id, count);
        }
        openPage(id);
        EXPECT_EQ(player.reads("textTapCount"), std::to_string(count));
        EXPECT_EQ(player.seesText(lineOf(id, "personality")), lines >= 1);
        // Compares in both directions: at 399 taps the favourite must not be given away, at 400 it
        // must be there.
        EXPECT_EQ(player.reads("textLikeName") == lineOf(id, "favorite"), lines >= 2);
        EXPECT_EQ(player.pictureOf("imgLike") == fillFormat("like_%02d.png", id), lines >= 2);
        EXPECT_EQ(player.seesText(lineOf(id, "description")), lines >= 3);
        if (count == 900) host.saveScreen("PicBookDetailDialog");
        player.tap("btnBack");
    }
}

TEST_F(PictureBook, BadgeStaysUntilEveryNewPageHasBeenOpened) {
    data.setReadedPicBook(1, "open", kPicBookNew);
    // A second character with news keeps the badge up after page 1 has been opened. The right
    // arrow then opens page 2, which must count as opened just as a tap on its tile would.
    data.setReadedPicBook(2, "3", kPicBookNew);
    startGame();
    player.openFromMenu("btnPicBook");
    openPage(1);
    EXPECT_TRUE(player.sees("btnMenu/imgBatch"));
    player.tap("btnRight");
    EXPECT_FALSE(player.sees("btnMenu/imgBatch"));
}

TEST_F(PictureBook, ArrowsWrapAndASwipeTurnsThePageWithoutSelecting) {
    startGame();
    player.openFromMenu("btnPicBook");
    player.tap("btnLeft");
    // One step left from page 0 wraps to the last of eight pages.
    EXPECT_EQ(listPage(), 7);
    player.tap("btnRight");
    EXPECT_EQ(listPage(), 0);
    // The pages must have stopped before the middle of a tile is taken for the touches.
    player.wait(1s);

    const Vec2 start = player.middleOf(icon(2));
    player.touch(TouchEventType::Began, start);
    EXPECT_EQ(icon(2).opacity(), 150);
    player.touch(TouchEventType::Cancelled, start);
    player.drag(start, start - Vec2{350, 0});
    EXPECT_EQ(listPage(), 1);
    EXPECT_EQ(icon(2).opacity(), 255);
    EXPECT_FALSE(player.sees<PicBookDetailDialog>());
}

TEST_F(PictureBook, BackReturnsToTheSameListPageAndCloseShutsTheWholeBook) {
    startGame();
    // A reference to a running count, so the later checks see posts made after this line.
    const int& resumes = countPosts(notice::kCharacterAnimeResume);
    player.openFromMenu("btnPicBook");
    player.scrollTo(icon(8));
    // Impatient pokes on one tile must open a single page.
    for (int tap = 0; tap < 3; ++tap) player.poke(icon(8));
    for (int page = 0; page < 2; ++page) {
        player.tap("btnRight");
        player.look();
    }
    EXPECT_EQ(player.all<PicBookDetailDialog>().size(), 1u);
    // Two steps from 8 lead to 10. Going back must still show the list page from which 8 was
    // opened.
    EXPECT_EQ(player.reads("textPicNo"), "图鉴No.10");

    player.tap("btnBack");
    EXPECT_FALSE(player.sees<PicBookDetailDialog>());
    EXPECT_EQ(listPage(), 1);
    // Going back to the list leaves the book open, so the characters outside must not resume yet.
    // Closing it posts the notice once.
    EXPECT_EQ(resumes, 0);

    openPage(5);
    player.tap("btnClose");
    EXPECT_FALSE(player.sees<ModalLayer>());
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(frames::contains("like_01.png"));
}

TEST_F(PictureBook, TutorialLeadsToTheFirstPageAndEitherButtonThenShutsTheBook) {
    startGame();
    const int& advances = pretendTutorialAt(tutorial::kFirstStep);
    for (const char* way : {"btnBack", "btnClose"}) {
        data.setTutorialNo(tutorial::kOpenFirstPage);
        show(PicBookListDialogCreator::createLayer());
        // At this step neither the close button nor the tile of cat 2 may respond; only the tile
        // of cat 1 leads on.
        player.tap("btnClose");
        player.tap(icon(2));
        EXPECT_FALSE(player.sees<PicBookDetailDialog>());
        player.tap(icon(1));

        data.setTutorialNo(tutorial::kLookAtPage);
        player.poke("btnRight");
        player.tap(way);
        // Still page 1, so neither the arrow nor the button under test has left it.
        EXPECT_EQ(player.reads("textPicNo"), "图鉴No.1");

        data.setTutorialNo(tutorial::kClosePage);
        player.tap(way);
        EXPECT_FALSE(player.sees<ModalLayer>()) << way;
    }
    // Two advances for each of the two ways out.
    EXPECT_EQ(advances, 4);
}

/// What a node covers of its parent.
Rect boxOf(const Node& node) {
    // Runs the node's own rectangle through its transform to the parent, so position and scale
    // count and boxes of siblings can be compared.
    return node.toParent().bounds({0, 0, node.contentSize().width, node.contentSize().height});
}

TEST_F(PictureBook, EveryCompletePageFitsThePaperAndHasArrowsToItsNeighbours) {
    constexpr float kPaperLeft = 70, kPaperRight = 580;
    for (int id = 1; id <= kLastCharaId; ++id) {
        unlockCat(id);
        // A count of seven digits makes a long number to fit on the paper, and it lies far above
        // the limit for the last line.
        data.setCharacterTapCount(id, 1234567);
        data.setCharacterMovieCount(id, 9);
    }
    host.setFrameSize(1080, 2340);
    startGame();
    player.openFromMenu("btnPicBook");
    openPage(1);
    for (int id = 1; id <= kLastCharaId; ++id) {
        SCOPED_TRACE(id);
        const Node& page = player.find("imgDialog");
        for (const auto& child : page.children()) {
            const auto* label = dynamic_cast<Label*>(child.get());
            // Hidden labels take no room on the paper, and children that are not labels are not
            // measured.
            if (!label || !label->isVisible()) continue;
            const Rect box = boxOf(*label);
            // A label that starts at 80 may be 500 wide, as it then ends at 580; at 501 it would
            // fail.
            EXPECT_TRUE(box.x >= kPaperLeft && box.x + box.width <= kPaperRight) << label->text();
            EXPECT_LE(label->lineCount(), 3) << label->text();
        }
        const Rect favourite = boxOf(page.child("textLikeName"));
        // The name of the favourite has to end before its picture begins.
        EXPECT_LT(favourite.x + favourite.width, boxOf(page.child("imgLike")).x);
        EXPECT_EQ(page.child("btnLeft").isVisible(), id > 1);
        EXPECT_EQ(page.child("btnRight").isVisible(), id < kLastCharaId);
        if (id == 29) host.saveScreen("PicBookDetailDialog-tall");
        // The last page has no right arrow to tap.
        if (id == kLastCharaId) break;
        player.tap("btnRight");
        player.look();
    }
}

}  // namespace
