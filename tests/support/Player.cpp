/*
 * Plays as a finger and an eye would: it finds visible nodes by path, sends touches through the
 * Director and reads labels and pictures. Touches are given in the coordinates of the world and
 * turned into pixels in one place, touch(), which also notes when the finger was lifted. tap()
 * throws if something else would take the touch, so a covered button fails the test instead of
 * being pressed through its cover.
 */
#include "tests/support/Player.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Scroller.h"

using namespace engine;

namespace support {
namespace {

// The last name has to be the node's own, and the rest has to fit some ancestor, not just the
// parent: "menu/close" fits a close within a panel within a menu. An empty path fits every node.
bool fits(const Node& node, std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == path.npos) return path.empty() || node.name() == path;
    if (node.name() != path.substr(slash + 1)) return false;
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (fits(*above, path.substr(0, slash))) return true;
    }
    return false;
}

// A hidden node hides all below it. Later children come before earlier ones and children before
// their parent, so the order is the reverse of the tree's.
void collectVisible(Node& node, std::string_view path, std::vector<Node*>& found) {
    if (!node.isVisible()) return;
    std::for_each(node.children().rbegin(), node.children().rend(),
                  [&](auto& child) { collectVisible(*child, path, found); });
    if (fits(node, path)) found.push_back(&node);
}

// Writes the names from the root down, with the type's name for a node that has none.
std::string describe(const Node* node) {
    if (!node) return "nothing";
    const std::string own = node->name().empty() ? typeid(*node).name() : node->name();
    return node->parent() ? describe(node->parent()) + "/" + own : own;
}

}  // namespace

bool Player::liesIn(const Node* node, const Node& ancestor) {
    return node && (node == &ancestor || liesIn(node->parent(), ancestor));
}

Vec2 Player::middleOf(const Node& node) { return node.toWorld().apply(node.contentSize().center()); }

// Null if the middle lies off the screen or nothing there takes the touch.
const Node* Player::takerOf(const Node& node) {
    const Director& director = Director::instance();
    const Rect screen{0, 0, director.winSize().width, director.winSize().height};
    const Vec2 point = middleOf(node);
    return screen.contains(point) ? director.swallowerAt(point) : nullptr;
}

// Keeps taps apart: with a gap of 5, a finger lifted at frame 100 and 102 frames stepped, 3 more
// are stepped. If the gap is long past, none are.
void Player::getReady() { host_.stepFrames(std::max(0, lastRise_ + kTapGapFrames - host_.framesStepped())); }

void Player::tap(Node& node) {
    getReady();
    const Node* taker = takerOf(node);
    // A child of the node may take the touch as well, as it lies within it.
    if (!liesIn(taker, node))
        throw std::runtime_error("a tap on " + describe(&node) + " goes to " + describe(taker));
    const Vec2 point = middleOf(node);
    touch(TouchEventType::Began, point);
    if (Director::instance().isTouchWithheld()) {
        // The finger is lifted before the throw, so that no touch stays down for whatever follows.
        touch(TouchEventType::Ended, point);
        throw std::runtime_error("a tap on " + describe(&node) +
                                 " goes nowhere: the tap before changed what lies there");
    }
    host_.stepFrames(1);
    touch(TouchEventType::Ended, point);
    host_.stepFrames(1);
}

void Player::tap(std::string_view path, int times) {
    // Searches anew for each tap, as the one before may have replaced the node.
    for (int i = 0; i < times; ++i) tap(find(path));
}

void Player::tapAt(Vec2 point) {
    press(point);
    host_.stepFrames(1);
}

// Down and up within the same frame, with no check of who takes it and no wait for the gap.
void Player::press(Vec2 point) {
    touch(TouchEventType::Began, point);
    touch(TouchEventType::Ended, point);
}

void Player::drag(Vec2 from, Vec2 to, Seconds time) {
    // At least one move, however short the time. 0.05 seconds give 3 moves, to a third, two thirds
    // and the whole of the way, so the last one lies exactly on the target.
    const int frames = std::max(1, static_cast<int>(time.count() * kFramesPerSecond));
    touch(TouchEventType::Began, from);
    for (int i = 1; i <= frames; ++i) {
        touch(TouchEventType::Moved,
              from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        host_.stepFrames(1);
    }
    touch(TouchEventType::Ended, to);
    host_.stepFrames(1);
}

void Player::touch(TouchEventType phase, Vec2 point) {
    Director::instance().touch(phase, Director::instance().toPixels().apply(point));
    if (phase == TouchEventType::Ended) lastRise_ = host_.framesStepped();
}

// Does nothing for a node outside any list. Otherwise it drags against the node's offset, by at
// most 200 along each axis: a node 500 to the right takes a drag of 200 to the left, then a second
// for the list to settle, and another look. After 40 drags it gives up.
void Player::scrollTo(Node& node) {
    const Scroller* list = Scroller::around(&node);
    for (int tries = 0; list && !list->covers(middleOf(node)); ++tries) {
        if (tries == 40) throw std::runtime_error("cannot scroll to " + describe(&node));
        const Vec2 middle = middleOf(*list);
        const Vec2 away = middleOf(node) - middle;
        drag(middle, middle - Vec2{std::clamp(away.x, -200.0f, 200.0f), std::clamp(away.y, -200.0f, 200.0f)},
             Seconds(0.5));
        wait(Seconds(1));
    }
}

void Player::waitUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is checked before the first frame, so one that already holds costs no time.
    // With a limit of one second, 61 frames pass before the throw.
    for (int frame = 0; !condition(); ++frame) {
        if (frame > limit.count() * kFramesPerSecond)
            throw std::runtime_error("what the player waits for does not happen");
        host_.stepFrames(1);
    }
}

void Player::goAwayFor(Seconds time) {
    host_.application().enterBackground();
    // The clock jumps between the two calls without a frame, so the game meets the lost time on
    // its return.
    host_.skipTime(time);
    host_.application().enterForeground();
    host_.stepFrames(1);
}

const std::string& Player::reads(std::string_view path) const { return find<Label>(path).text(); }

bool Player::seesText(std::string_view words) const {
    return std::ranges::any_of(
        all<Label>(), [&](const Label* label) { return label->text().find(words) != std::string::npos; });
}

const std::string& Player::pictureOf(std::string_view path) const { return find<Sprite>(path).picture(); }

int Player::countPictures(std::string_view picture) const {
    return static_cast<int>(std::ranges::count(all<Sprite>(), picture, &Sprite::picture));
}

// Compares only the end, so the folder may be left out.
bool Player::seesPicture(std::string_view ending) const {
    return std::ranges::any_of(all<Sprite>(),
                               [&](const Sprite* sprite) { return sprite->picture().ends_with(ending); });
}

// Looks at direct children only, hidden ones included.
std::vector<std::string> Player::picturesOn(const Node& node) {
    std::vector<std::string> pictures;
    for (const auto& child : node.children()) {
        if (const auto* sprite = dynamic_cast<Sprite*>(child.get())) pictures.push_back(sprite->picture());
    }
    return pictures;
}

std::vector<Node*> Player::visible(std::string_view path) const {
    std::vector<Node*> found;
    // What lies on the overlay is listed before the scene, which may be missing.
    collectVisible(Director::instance().overlay(), path, found);
    if (Scene* scene = Director::instance().runningScene()) collectVisible(*scene, path, found);
    return found;
}

}  // namespace support
