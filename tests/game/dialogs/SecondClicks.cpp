/*
 * Opens the screens of a table one after another and double clicks the buttons within reach, to
 * prove that the second click never lands on something that the first one brought up or uncovered.
 * The fixture restarts the game, runs the opening steps of a row, collects the buttons below the
 * screen's root and groups them by label. The test keeps account of which labels were shown and
 * which were clicked, and a label clicked once is not tried again in later rows. At the end the
 * visited layouts must match the baked ones, and the labels never clicked must match a fixed list.
 */
#include "Classes/characters/Character.h"
#include "Classes/characters/SubLayer.h"
#include "Classes/common/Traced.h"
#include "Classes/dialogs/bonus/GoldButterflyDialog.h"
#include "Classes/dialogs/bonus/ReviewDialog.h"
#include "Classes/dialogs/bonus/TutorialBonusDialog.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/dialogs/general/DebugDialog.h"
#include "Classes/dialogs/general/LeavingHomeDialog.h"
#include "Classes/dialogs/general/LeavingHomeTutorialDialog.h"
#include "Classes/scenes/DownloadScene.h"
#include "Classes/scenes/MainUILayer.h"
#include "tests/game/SecondClick.h"
#include "tests/game/shop/ShopTest.h"

using namespace engine;
using namespace common;
using support::Player;

namespace {

// Searches depth first and takes the node itself before its children. The name is compared with
// that of the node's actual class, so a class derived from the wanted one does not match. Gives
// null if there is none.
Node* findOfClass(Node& node, std::string_view name) {
    if (nameOf(typeid(node)) == name) return &node;
    for (const auto& child : node.children()) {
        if (Node* found = findOfClass(*child, name)) return found;
    }
    return nullptr;
}

/// A double click on every button of every screen of the game.
class SecondClick : public ShopTest {
protected:
    // One row of the table. The layout names the row in the accounts, while the root is the class
    // whose buttons are collected; the two can differ, as with Main1Adv and Main1.
    struct Screen {
        std::string_view layout;
        std::string_view root;
        // Runs after the game has been started on the stage below, and must leave the screen open.
        std::function<void()> open;
        StageNo stage = 1;
    };

    /// Shows the sub stage of a cat and taps the cat there, which the magnifier then shows.
    void selectSubCat(CharaId id = 1) {
        data.setSubLayerNo(1, Common::getCharaInfo(id).at("subLayerNo").asInt());
        scene().subLayer->setSubLayer();
        // Lets the newly set sub stage run for a frame before its buttons are collected.
        host.stepFrames(1);
        std::vector<Button*> buttons;
        collectButtons(*scene().subLayer, buttons);
        const auto cat = std::ranges::find_if(buttons, [id](Button* button) {
            // A tag alone does not prove a cat, as other nodes may carry the same number, so the
            // parent must also be a Character.
            return button->parent()->tag() == id && dynamic_cast<Character*>(button->parent()) &&
                   Player::canReach(*button);
        });
        // Stops the test with a clear reason, where the next line would otherwise dereference the
        // end.
        if (cat == buttons.end()) throw std::runtime_error("no cat in the sub stage");
        player.tap(**cat);
    }

    /// Opens the screen anew, and gives its buttons by their labels.
    std::map<std::string, std::vector<Button*>> openAnew(const Screen& screen) {
        // Restarts the whole game, so button pointers from an earlier opening must not be used
        // after this call.
        startWithoutButterflies(screen.stage);
        screen.open();
        player.wait(0.5s);
        // A game that has been played may have given way to its prize.
        std::vector<Button*> buttons;
        // If the root is not there, no buttons are collected and the map comes back empty.
        if (Node* root = findOfClass(*Director::instance().runningScene(), screen.root))
            collectButtons(*root, buttons);
        std::map<std::string, std::vector<Button*>> byLabel;
        // Several buttons can share a label, such as the tiles of a list. They stay together, and
        // one of them stands for the group.
        for (Button* button : buttons) byLabel[labelOf(*button)].push_back(button);
        return byLabel;
    }

    void openCloseUp(CharaId id) {
        selectSubCat(id);
        player.tap(player.find("imgZoomButtonBg/btnZoomIcon"));
    }

    void play(const std::vector<std::string_view>& buttons) { tapInTurn(player, buttons); }

    /// The first of the buttons that a player can reach, after scrolling the list that it lies in.
    Button* reachable(const std::vector<Button*>& buttons) {
        for (Button* button : buttons) {
            if (!button->isOnScreen() || !button->isEnabled()) continue;
            // Scrolls the list for real, so the screen may look different afterwards even if no
            // button is returned.
            player.scrollTo(*button);
            // Asks who would take a tap on the button. If something lies over it, the taker is not
            // part of the button and the next one is tried.
            if (Player::liesIn(Player::takerOf(*button), *button)) return button;
        }
        return nullptr;
    }
};

TEST_F(SecondClick, OfADoubleClickOnAnyButtonFindsNothingThatTheFirstBroughtUpOrUncovered) {
    const auto menu = [this](std::string_view button) {
        // Copies the name into the returned function, which is kept in the table and runs long
        // after this call has ended. The other makers of opening steps do the same.
        return [this, button] { player.openFromMenu(button); };
    };
    const auto atHome = [this](StageNo stageNo) {
        return [this, stageNo] {
            unlockCatsOf(stageNo);
            // Starts the game again after the unlocking, so that the cats are there from the
            // start. The start in openAnew() came too early for that.
            startWithoutButterflies(stageNo);
        };
    };
    const auto bonusGame = [this](int game, std::vector<std::string_view> moves = {}, bool toTheEnd = false) {
        return [this, game, moves, toTheEnd] {
            // The fixed draw picks the game: 0 the slot machine, 1 the quiz and 2 the scratch
            // card. It has to be set before the time is skipped, which brings the bonus dialog up.
            host.fixChance(game);
            host.skipTime(120s);
            player.waitUntil([&] { return player.sees("BonusDialog"); }, 2s);
            play(moves);
            // A lane that may still complete a pair spins once more before the game ends.
            if (toTheEnd)
                player.waitUntil(
                    [&] { return player.sees("BonusDialog/btnClose") || player.sees<GoldButterflyDialog>(); },
                    5s);
            // Hands chance back once the screen has been reached, so the fixed draw does not reach
            // into the clicks that follow.
            host.fixChance(std::nullopt);
        };
    };
    const auto slotOnTheDownloadScreen = [this](std::vector<std::string_view> moves) {
        return [this, moves] {
            Director::instance().replaceScene(DownloadScene::createScene({}));
            player.wait(1s);
            play(moves);
        };
    };
    const std::vector<std::string_view> kSpin = {"btnStart"};
    const std::vector<std::string_view> kSlotToTheEnd = {"btnStart", "btnStop1", "btnStop2", "btnStop3"};
    // A screen has several rows where its buttons depend on its state. The slot machine, for
    // example, is opened untouched, after the start and after the last stop. Later rows click only
    // what earlier rows of the same layout have not.
    const std::vector<Screen> screens = {
        {"MainUILayer", "MainUILayer", [this] { scene().mainUILayer->child("btnDebug").setVisible(true); }},
        {"Main1Adv", "Main1", [] {}},
        {"Main1Adv", "Main1", atHome(1)},
        {"Main2Adv", "Main2", [] {}, 2},
        {"Main2Adv", "Main2", atHome(2), 2},
        {"Main2Adv", "Main2",
         [this] {
             // The offer lies over the movie character until it is refused.
             if (player.sees("imgSurprised/button")) play({"imgSurprised/button", "btnRight"});
         },
         2},
        {"Main2Adv", "Main2",
         [this] {
             data.setInteriorItemSettingNo(2, "pictureStand", 10);  // whose telephone rings
             // The item was set after openAnew() had started the game, so the stage is built once
             // more with it.
             startWithoutButterflies(2);
         },
         2},
        {"Main3Adv", "Main3", [] {}, 3},
        {"Main3Adv", "Main3", atHome(3), 3},
        {"SubLayer", "SubLayer", [this] { selectSubCat(); }},
        {"ZoomDialog", "ZoomDialog", [this] { openCloseUp(1); }},
        {"ZoomDialog", "ZoomDialog", [this] { openCloseUp(4); }},  // a cat with the big food bowl
        {"MenuDialog", "MenuDialog", [this] { player.tap("btnMenu"); }},
        {"PicBookListDialog", "PicBookListDialog", menu("btnPicBook")},
        {"PicBookDetailDialog", "PicBookDetailDialog",
         [this] {
             player.openFromMenu("btnPicBook");
             const auto tiles = player.all<Tile>();
             // Picks the tile of character 2, whose page has a neighbour on either side.
             player.tap(**std::ranges::find(tiles, 2, &Node::tag));
         }},
        {"HowToDialog", "HowToDialog", menu("btnHowTo")},
        {"HowToDialog", "HowToDialog",
         [this] {
             play({"btnMenu", "btnHowTo", "btnTopic1"});
         }},
        {"StampDialog", "StampDialog", menu("btnStamp")},
        {"SettingDialog", "SettingDialog", menu("btnSetting")},
        {"ShopStageListDialog", "ShopStageListDialog", menu("btnShop")},
        {"ShopCategoryListDialog", "ShopCategoryListDialog",
         [this] {
             play({"btnMenu", "btnShop", "btn2"});
         }},
        {"ShopItemListDialog", "ShopItemListDialog", [this] { openShop(1, 1); }},
        {"ShopConfirmDialog", "ShopConfirmDialog",
         [this] {
             openShop(1, 1);
             askFor(kCheapItem);
         }},
        {"ItemCategoryListDialog", "ItemCategoryListDialog", menu("btnMakeover")},
        {"ItemListDialog", "ItemListDialog", [this] { openMakeover(1); }},
        {"ItemSetDialog", "ItemSetDialog",
         [this] {
             openMakeover(1);
             pick(1);
             player.tap("btnSetting");
         }},
        {"ShareDialog", "ShareDialog",
         [this] {
             player.tap("btnShare");
             // The dialog is ready only when the captured picture shows, which can take some
             // frames after the tap.
             player.waitUntil([&] { return player.sees("imgCapture"); }, 1s);
         }},
        {"AppBonusDialog", "AppBonusDialog", [this] { player.tap("btnAppBonus"); }},
        {"FlyerDialog", "FlyerDialog", [this] { player.tap("btnFlyer"); }},
        {"GoldButterflyDialog", "GoldButterflyDialog",
         [this] { show(GoldButterflyDialogCreator::createLayer(ButterflyKind::Gold, 10)); }},
        {"CommonDialog", "CommonDialog",
         [this] { show(CommonDialogCreator::createLayer(message::kPicBookNew)); }},
        {"CommonDialog", "CommonDialog", [this] { show(CommonDialogCreator::createLayer("shopHave")); }},
        {"CommonDialog", "CommonDialog",
         [this] { show(CommonDialogCreator::createMovieCharacter(Common::getCharaInfo(31))); }},
        {"DebugDialog", "DebugDialog", [this] { show(DebugDialogCreator::createLayer()); }},
        {"LeavingHomeDialog", "LeavingHomeDialog",
         [this] { show(LeavingHomeDialogCreator::createLayer(Common::getCharaInfo(1))); }},
        {"LeavingHomeTutorialDialog", "LeavingHomeTutorialDialog",
         [this] { show(LeavingHomeTutorialDialogCreator::createLayer(HungerLesson::FoodCare)); }},
        {"TutorialBonusDialog", "TutorialBonusDialog",
         [this] { show(TutorialBonusDialogCreator::createLayer()); }},
        {"ReviewDialog", "ReviewDialog", [this] { show(ReviewDialogCreator::createLayer()); }},
        {"SlotLayer", "SlotLayer", bonusGame(0)},
        {"SlotLayer", "SlotLayer", bonusGame(0, kSpin)},
        {"SlotLayer", "SlotLayer", bonusGame(0, kSlotToTheEnd, true)},
        {"QuizDialog", "QuizDialog", bonusGame(1)},
        {"QuizDialog", "QuizDialog", bonusGame(1, {"btnA"})},
        {"QuizDialog", "QuizDialog", bonusGame(1, {"btnB"})},
        {"ScratchDialog", "ScratchDialog", bonusGame(2)},
        {"DownloadScene", "DownloadScene", slotOnTheDownloadScreen({})},
        {"DownloadScene", "DownloadScene", slotOnTheDownloadScreen(kSpin)},
        {"DownloadScene", "DownloadScene", slotOnTheDownloadScreen(kSlotToTheEnd)},
        {"LoadingScene", "LoadingScene",
         [this] {
             host.quit();
             player.launch();
             // Only two frames, as the loading screen gives way by itself and openAnew() waits
             // another half second before it looks.
             host.stepFrames(2);
         }},
        {"TutorialLayer", "TutorialLayer",
         [this] {
             // The tutorial layer needs a game whose tutorial is not finished, and the relaunch
             // makes the game read the changed flag.
             saved::kTutorialEnd.set(false);
             player.relaunch();
         }},
    };
    // Every list of the shop fits one page, so its page arrows never show; every scratch card wins; the slot
    // machine of the download screen plays without end.
    const std::set<std::string> neverShown = {
        "DownloadScene: imgDialog/btnClose",      "ScratchDialog: imgDialog/btnClose",
        "ShopItemListDialog: imgDialog/btnLeft",  "ShopItemListDialog: imgDialog/btnRight",
        "ShopStageListDialog: imgDialog/btnLeft", "ShopStageListDialog: imgDialog/btnRight"};
    // Cats 1 and 4 are needed by the rows that open a close-up. They are unlocked before the loop,
    // as every row starts the game anew on the same save data.
    unlockCat(1);
    unlockCat(4);
    installPackages();
    java.videoReady = true;

    std::set<std::string> layouts;
    std::set<std::string> shown;
    std::set<std::string> clicked;
    for (const Screen& screen : screens) {
        // Rows can share a layout, so the message also gives the index of the row in the table.
        SCOPED_TRACE(testing::Message() << "screen " << &screen - screens.data() << ", " << screen.layout);
        layouts.insert(std::string(screen.layout));
        const auto labels = openAnew(screen);
        // True while the first opening is untouched. It serves the first label that still needs a
        // click; each later one gets an opening of its own, because a double click may have closed
        // or changed the screen.
        bool fresh = true;
        for (const auto& [label, buttons] : labels) {
            const std::string name = std::string(screen.layout) + ": " + label;
            // Noted before the search for a reachable button, so a label that no row manages to
            // click turns up among the missed ones.
            shown.insert(name);
            // Skipping costs nothing: the screen stays fresh for the next label.
            if (clicked.contains(name)) continue;
            // A new opening also brings new buttons, so the group is fetched again by its label.
            // The temporary map lives until reachable() has returned, and the button itself
            // belongs to the scene.
            Button* button = reachable(fresh ? buttons : openAnew(screen).at(label));
            // Cleared even if nothing was reachable, since the search may have scrolled the
            // screen.
            fresh = false;
            // The label stays out of the clicked ones, so a later row with another state of the
            // screen can still make up for it.
            if (!button) continue;
            // An empty answer means that the second click found nothing new; otherwise the text
            // shows up in the failure.
            EXPECT_EQ(secondClickFinds(player, *button), "") << name;
            clicked.insert(name);
        }
    }
    // The desktop host's own layouts are walked in its tests.
    EXPECT_EQ(layouts, bakedLayouts(false));
    std::set<std::string> missed;
    // Needs both ranges sorted, which std::set provides.
    std::ranges::set_difference(shown, clicked, std::inserter(missed, missed.end()));
    // Compared for equality, so the list cannot go stale: a button named in it that gets clicked
    // after all fails the test just as an unexpected miss does.
    EXPECT_EQ(missed, neverShown);
}

}  // namespace
