/*
 * Drives the shop and the makeover through the player's taps, as far as buying or placing an item.
 * Choices from a list go through pick, which relies on tile to find a child of the scroll view by
 * its tag. Because tile throws when no child has that tag, a wrong number ends the test at that
 * point instead of tapping elsewhere.
 */
#include "tests/game/shop/ShopTest.h"

#include "engine/storage/PropertyList.h"

using namespace engine;
using namespace common;

void ShopTest::openShop(int stageNo, int categoryNo) {
    player.openFromMenu("btnShop");
    player.tap(fillFormat("btn%d", stageNo));
    player.look();
    pick(categoryNo);
}

void ShopTest::openMakeover(int categoryNo) {
    player.openFromMenu("btnMakeover");
    pick(categoryNo);
}

Node& ShopTest::tile(int tag) const {
    Node* found = player.find("scrollView").findChildByTag(tag);
    if (!found) throw std::runtime_error(fillFormat("the list has no tile %d", tag));
    return *found;
}

void ShopTest::pick(int tag) {
    // The tile is looked up again after the scroll, so the tap goes to the list as it stands then.
    player.scrollTo(tile(tag));
    player.tap(tile(tag));
    player.look();
}

std::vector<int> ShopTest::tilesWith(std::string_view mark) const {
    std::vector<int> tags;
    for (const auto& each : tiles()) {
        if (each->child(mark).isVisible()) tags.push_back(each->tag());
    }
    return tags;
}

// Stops with the question still open, so a test can look at it; buy goes on from there with btnYes
// and then btnClose.
void ShopTest::askFor(int itemNo) {
    pick(itemNo);
    player.tap("btnBuy");
    player.look();
}

void ShopTest::buy(int itemNo) {
    askFor(itemNo);
    player.tap("btnYes");
    player.look();
    player.tap("btnClose");
}

void ShopTest::place(int itemNo) {
    pick(itemNo);
    player.tap("btnSetting");
    player.look();
    player.tap("btnClose");
}

void ShopTest::installPartnerApp(int stageNo) {
    const ValueMap apps = readValueMap("infos/AppBonus.plist");
    java.installedApps.insert(apps.at(stageNo).asMap().at("android_package_name").asString());
}
