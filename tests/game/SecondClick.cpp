/*
 * Drives taps through a GamePlayer and asks the Director which node would swallow a touch at a
 * point, before and after a first click, so that a double click with two different targets can be
 * named. A temporary listener in the overlay tells whether the second touch reached the game at
 * all. The other helpers gather buttons from a node tree and layout names from the resource
 * folder.
 */
#include "tests/game/SecondClick.h"

#include <filesystem>

#include "Classes/common/Traced.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace {

/// Hears every touch that reaches the game, before anything else does.
struct Ear : Node {
    Ear() { setTouchMode(TouchMode::LetsThrough); }
    bool onTouchBegan(const Touch&) override {
        ++heard;
        return true;
    }
    int heard = 0;
};

std::string kindOf(const Node& node) {
    return node.name().empty() ? common::nameOf(typeid(node)) : node.name();
}

}  // namespace

std::string labelOf(const Node& button) {
    return (button.parent() ? kindOf(*button.parent()) + "/" : "") + kindOf(button);
}

void collectButtons(Node& node, std::vector<Button*>& found) {
    if (auto* button = dynamic_cast<Button*>(&node)) found.push_back(button);
    for (const auto& child : node.children()) collectButtons(*child, found);
}

void tapInTurn(GamePlayer& player, const std::vector<std::string_view>& buttons) {
    for (const std::string_view button : buttons) {
        player.waitUntil([&] { return player.sees(button); }, 10s);
        player.tap(button);
        player.wait(0.5s);
    }
}

std::string secondClickFinds(GamePlayer& player, const Node& node) {
    const Vec2 point = GamePlayer::middleOf(node);
    // Keeps the node alive across the tap. Were it freed, a new node could get its address and
    // pass for the same one in the comparison below.
    const RefPtr<Node> first(Director::instance().swallowerAt(point));
    player.tapAt(point);
    player.wait(0.15s - support::Seconds(1.0 / support::kFramesPerSecond));
    const Node* second = Director::instance().swallowerAt(point);
    Ear& ear = Director::instance().overlay().addChild(make<Ear>());
    player.tapAt(point);
    const int heard = ear.heard;
    ear.removeFromParent();
    // A touch that the ear did not hear never reached the game, so what lies at the point does not
    // count.
    if (heard == 0 || !second || second == first.get()) return "";
    const auto* found = dynamic_cast<const Button*>(second);
    return found ? labelOf(*found) : kindOf(*second);
}

std::set<std::string> bakedLayouts(bool ofTheDesktop) {
    std::set<std::string> names;
    const auto folder = std::filesystem::path(files::resolve("res/MainUILayer.csb")).parent_path();
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string name = file.path().stem().string();
        // With false, MainUILayer is kept and a name starting with Desktop is left out; with true
        // it is the other way round.
        if (file.path().extension() == ".csb" && name.starts_with("Desktop") == ofTheDesktop)
            names.insert(name);
    }
    return names;
}
