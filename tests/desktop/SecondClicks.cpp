#include "Classes/dialogs/Tile.h"
#include "desktop/Activity.h"
#include "desktop/Cover.h"
#include "engine/layout/LayoutLoader.h"
#include "tests/game/GameTest.h"
#include "tests/game/SecondClick.h"

using namespace engine;
using namespace desktop;

namespace {

/// The names of the nodes below this one.
std::set<std::string> namesBelow(const Node& node) {
    std::set<std::string> names;
    for (const auto& child : node.children()) {
        if (!child->name().empty()) names.insert(child->name());
        names.merge(namesBelow(*child));
    }
    return names;
}

/// The tree on the director's overlay that the node lies in.
Node& overlayTreeOf(Node& node) {
    return node.parent() == &Director::instance().overlay() ? node : overlayTreeOf(*node.parent());
}

/// A double click on every button of what the desktop host shows itself: its banner and its covers, which
/// the game's buttons bring up, and whose going uncovers them again.
class SecondClickOnTheDesktop : public GameTest {
protected:
    /// The banner and the videos on, and no interstitial, as the desktop's own service says.
    static constexpr char kAdConfiguration[] = R"({"status": 201,
        "1": [{"ad_network_id": "5", "frequency": "100"}], "5": [{"ad_network_id": "1", "frequency": "100"}]})";

    struct Shown {
        std::string_view layout;
        /// Goes as far as the button that brings it up, the opener.
        std::function<void()> open;
        /// Empty where it comes by itself.
        std::string_view opener;
        /// What a player clicks on it; a card closes at a click anywhere, and says so with a picture.
        std::vector<std::string_view> buttons;
    };

    /// Opens the shop's first list of items, where the shopkeeper offers a video.
    void openShop() {
        player.openFromMenu("btnShop");
        player.tap("btn1");
        const auto tiles = player.all<Tile>();
        player.tap(**std::ranges::find(tiles, 1, &Node::tag));
    }

    /// Clicks the button that brings it up, and clicks again where the first click fell.
    void bringUp(const Shown& shown) {
        if (shown.opener.empty()) return;
        EXPECT_EQ(secondClickFinds(player, player.find(shown.opener)), "") << shown.opener;
    }

    Shell shell{
        .openInBrowser = [](const std::string&, const std::function<void(bool)>& answer) { answer(false); },
        .copyToClipboard = [](const std::string&) { return true; }};
    Activity activity{shell};
};

TEST_F(SecondClickOnTheDesktop, OfADoubleClickOnAnyButtonFindsNothingThatTheFirstBroughtUpOrUncovered) {
    const std::vector<Shown> everything = {
        {"DesktopBanner", [] {}, "", {"imgBanner"}},  // which takes no touch, and lets it through to the game
        {"DesktopFilm", [this] { openShop(); }, "btnMovie", {"btnSkip"}},
        {"DesktopFilm", [this] { player.tap("imgMovieChara31/button"); }, "buttons/btnLeft", {"btnSkip"}},
        {"DesktopInterstitial",
         [this] {
             turnOnInterstitials();
             player.relaunch();
         },
         "btnMenu",
         {"imgClose"}},
        {"DesktopLink", [this] { player.openFromMenu("btnSetting"); }, "btnReview", {"imgOk"}},
        {"DesktopShare",
         [this] {
             player.tap("btnShare");
             player.waitUntil([&] { return player.sees("imgCapture"); }, 1s);
         },
         "btnTwitter",
         {"imgOk"}},
    };
    host.fixChance(0);  // which brings the movie character
    std::set<std::string> layouts;
    for (const Shown& shown : everything) {
        SCOPED_TRACE(testing::Message() << "row " << &shown - everything.data() << ", " << shown.layout);
        layouts.insert(std::string(shown.layout));
        for (const std::string_view name : shown.buttons) {
            adConfiguration = kAdConfiguration;
            startWithoutButterflies();
            shown.open();
            player.wait(0.5s);
            bringUp(shown);
            player.waitUntil([&] { return player.sees(name); }, 2s);
            Node& button = player.find(name);
            Node& tree = overlayTreeOf(button);
            EXPECT_EQ(namesBelow(tree), namesBelow(*loadLayout("res/" + std::string(shown.layout) + ".csb")));
            std::vector<Button*> buttons;
            collectButtons(tree, buttons);
            for (const Button* own : buttons) EXPECT_THAT(shown.buttons, testing::Contains(own->name()));

            EXPECT_EQ(secondClickFinds(player, button), "") << name;
        }
    }
    EXPECT_EQ(layouts, bakedLayouts(true));
}

}  // namespace
