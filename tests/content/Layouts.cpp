/*
 * Checks that the baked layouts hold the nodes that the game looks up, with the right kind, tag
 * and stacking. rootOf unpacks a file into a tree, and find walks it by path and throws when a
 * step is missing, so calling it is already a check. The tests compare these trees with name
 * lists, with the cats in the room table and with limits on z.
 */
#include <filesystem>
#include <functional>
#include <sstream>

#include "Classes/common/FillFormat.h"
#include "engine/layout/Layout_generated.h"
#include "tests/content/Baked.h"

using namespace engine;
using namespace testing;
using common::fillFormat;

namespace content {
namespace {

using Layouts = Baked;
using schema::NodeT;

std::unique_ptr<NodeT> rootOf(const std::string& file) {
    // Unpacking copies the data into objects that own it, so the root can be moved out and outlive
    // both the file's bytes and the layout around it.
    return std::move(schema::UnPackLayout(files::read(file).data())->root);
}

/// The node at a path such as "imgSky/cloud"; throws when there is none.
const NodeT& find(const NodeT& parent, const std::string& path) {
    // Without a slash this is npos, and substr then takes the whole rest as the last name. The
    // first child with a matching name decides: a later one of the same name is not tried when the
    // rest of the path fails.
    const size_t slash = path.find('/');
    for (const auto& child : parent.children) {
        if (child->name != path.substr(0, slash)) continue;
        return slash == std::string::npos ? *child : find(*child, path.substr(slash + 1));
    }
    throw std::out_of_range(parent.name + " has no " + path);
}

schema::Kind kindByName(const std::string& name) {
    // The kind follows from the name. A plural is a group and not the thing itself:
    // "subStageButton1" is a button and "point1" a sprite, while "subStageButtons" and "points"
    // are plain nodes.
    if (name.starts_with("btn") || name == "button" ||
        (name.starts_with("subStageButton") && name.back() != 's')) {
        return schema::Kind::Button;
    }
    const bool picture = name.starts_with("img") || (name.starts_with("point") && name.back() != 's');
    return picture ? schema::Kind::Sprite : schema::Kind::Node;
}

// Paths are parted by spaces, and the last one ends with a space too, because the list of a single
// stage is appended directly.
const std::string kEveryStage =
    "cloud/daytime cloud/evening cloud/night imgWindowFrame "
    "subStageButtons/subStageButton1 subStageButtons/subStageButton2 subStageButtons/subStageButton3 "
    "movieCharacter/imgSurprised/button movieCharacter/imgHeartFrame "
    "movieCharacter/points/point1 movieCharacter/points/point2 movieCharacter/points/point3 ";

// Indexed by stage number minus one; the paths start below "imgSky".
const std::string kOneStage[]{
    "movieCharacter/imgMovieChara31/button imgScenery imgHorrorAnpanman imgHorrorUnderBed imgMainFloor "
    "imgMainWall imgClock/imgHourHand imgClock/imgMinuteHand imgCalendar/imgCalendarTenDigits "
    "imgCalendar/imgCalendarOneDigits imgCalendar/imgCalendarFriday13 imgCurtain imgWallHanging "
    "imgElectrical imgBed imgDesk imgBag imgGarbagCan imgKotatsu imgOnKotatsu imgFlyer/btnFlyer",
    "movieCharacter/imgMovieChara32/button imgHorrorAnpanman imgMainFloor imgMainWall imgCurtain "
    "imgPictureStand/btnHorrorTel imgElectrical imgNextSofa imgSofa imgCushion imgWallItem/imgHorrorTV "
    "imgTable imgZabuton",
    "movieCharacter/imgMovieChara31/button imgGround imgFence imgWood imgCar/imgHorrorGhost imgPlanter "
    "imgTable imgUnderFloor imgHouse imgVeranda"};

TEST_F(Layouts, StagesHaveTheNodesThatTheGameLooksUp) {
    for (int stage = 1; stage <= 3; ++stage) {
        const auto root = rootOf(fillFormat("res/Main%dAdv.csb", stage));
        const NodeT& sky = find(*root, "imgSky");
        std::istringstream paths(kEveryStage + kOneStage[stage - 1]);
        for (std::string path; paths >> path;) {
            const NodeT& node = find(sky, path);
            // The kind is judged by the node's own name, the last part of the path.
            EXPECT_EQ(node.kind, kindByName(node.name)) << path;
        }
    }
}

TEST_F(Layouts, EveryCatHasItsPlaceholdersItsHungerMarkAndItsBowls) {
    const auto subLayer = rootOf("res/SubLayer.csb");
    for (int id = 1; id <= 30; ++id) {
        SCOPED_TRACE(id);
        const auto root = rootOf(fillFormat("res/Main%dAdv.csb", stageOf(id)));
        for (const char* group : {"imgSky/characters", "imgSky/buttons"}) {
            // The tag ties a placeholder to its cat, so exactly one child may carry the id: two
            // would be as wrong as none.
            EXPECT_THAT(find(*root, group).children, Contains(Pointee(Field(&NodeT::tag, id))).Times(1));
        }
        // The result is not needed; find throws if the mark is missing.
        find(*root, fillFormat("imgSky/hungers/hunger%d", id));

        const int foodMax = cat(id).get("foodMax", 5).asInt();
        const NodeT& bowls = find(
            *subLayer, fillFormat("imgBase/foodStatus/sub%d/chara%d", cat(id).at("subLayerNo").asInt(), id));
        // The count together with the names food1 to food5, or to food10, leaves no room for an
        // extra child.
        EXPECT_THAT(bowls.children, SizeIs(foodMax));
        for (int n = 1; n <= foodMax; ++n) find(bowls, fillFormat("food%d", n));
        // The bowls are placed apart from the cats, so they may be moved sideways, but by no more
        // than 40.
        EXPECT_NEAR(bowls.x, cat(id).at("subLayerPos").asMap().at("x").asFloat(), 40);
        EXPECT_LE(std::abs(bowls.y), 104) << "the bowls leave the strip";
    }
}

/// Whether the node is a button or holds one.
bool holdsButton(const NodeT& node) {
    return node.kind == schema::Kind::Button ||
           std::ranges::any_of(node.children, [](const auto& child) { return holdsButton(*child); });
}

/// The names of the nodes below this one, itself included, whose z is negative.
void collectNegative(const NodeT& node, const std::string& path, std::vector<std::string>& found) {
    // The search goes on below a node that is found, so one failure lists all such nodes.
    if (node.z < 0) found.push_back(path);
    for (const auto& child : node.children) collectNegative(*child, path + "/" + child->name, found);
}

TEST_F(Layouts, PanelsStackAsTheirScreensNeedThem) {
    // Takes in whatever layouts were baked, so a new one is covered without being named here.
    // Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(MOSSBELL_BAKED_DIR "/assets/res")) {
        if (entry.path().extension() != ".csb") continue;
        std::vector<std::string> negative;
        collectNegative(*rootOf("res/" + entry.path().filename().string()), "", negative);
        EXPECT_THAT(negative, IsEmpty()) << entry.path().filename();
    }

    // The cats take no tap that a button of their view should have.
    for (const char* layout : {"res/SubLayer.csb", "res/ZoomDialog.csb"}) {
        const auto root = rootOf(layout);
        // A lambda cannot call itself by name, hence the std::function. The search goes depth
        // first and returns the node that holds "characters", because stacking is decided among
        // siblings.
        std::function<const NodeT*(const NodeT&)> parentOfCats = [&](const NodeT& node) -> const NodeT* {
            for (const auto& child : node.children) {
                if (child->name == "characters") return &node;
                if (const NodeT* found = parentOfCats(*child)) return found;
            }
            return nullptr;
        };
        const NodeT* parent = parentOfCats(*root);
        ASSERT_TRUE(parent) << layout;
        const auto& siblings = parent->children;
        const auto cats = std::ranges::find(siblings, std::string("characters"), &NodeT::name);
        // A higher z is drawn later, and at equal z the later sibling is on top. The pair compares
        // in that order: (0, 3) lies above (0, 2), and (1, 0) above both.
        const auto drawOrder = [&](auto at) { return std::pair((*at)->z, at - siblings.begin()); };
        int buttons = 0;
        for (auto at = siblings.begin(); at != siblings.end(); ++at) {
            // A group counts as soon as a button lies anywhere inside it. If the cats' own node
            // held one, it would be compared with itself and fail.
            if (!holdsButton(**at)) continue;
            EXPECT_GT(drawOrder(at), drawOrder(cats)) << layout << " " << (*at)->name;
            ++buttons;
        }
        // Without any button the loop would have checked nothing and still passed.
        EXPECT_GT(buttons, 0) << layout;
    }

    EXPECT_LT(find(*rootOf("res/DownloadScene.csb"), "imgBg/slots").z, 100);
}

}  // namespace
}  // namespace content
