#include "engine/scene/TouchDispatcher.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void tell(const Node::Children& nodes, void (Node::*phase)(const Touch&), Touch touch) {
    for (const auto& node : nodes) {
        if (node->isRunning()) (node.get()->*phase)(touch);
    }
}

}  // namespace

void TouchDispatcher::begin(const Node::Children& roots, Vec2 location) {
    if (touch_) return;
    touch_ = Touch{location, location, location};
    // Whether it is a tap or a drag is known only once it moves or ends.
    withheld_ = isSecondTapAt(roots, location);
    if (!withheld_) offer(roots);
}

void TouchDispatcher::move(const Node::Children& roots, Vec2 location) {
    if (!touch_) return;
    if (withheld_) {
        const Touch moved{location, location, touch_->start};
        if (moved.travel() < kTapTravel) return;
        withheld_ = false;
        offer(roots);
    }
    const auto listeners = followTo(roots, location);
    tell(listeners, &Node::onTouchMoved, *touch_);
}

void TouchDispatcher::end(const Node::Children& roots, Vec2 location) {
    if (!touch_) return;
    if (std::exchange(withheld_, false)) {
        touch_.reset();
        return;
    }
    const auto listeners = followTo(roots, location);
    claimers_.clear();
    // Neither a drag nor a tap that nothing took brings anything up.
    if (taker_ && touch_->travel() < kTapTravel) lastTap_ = Tap{touch_->start, taker_, std::move(before_)};
    taker_ = nullptr;
    tell(listeners, &Node::onTouchEnded, *std::exchange(touch_, std::nullopt));
}

void TouchDispatcher::cancel() {
    if (!touch_) return;
    taker_ = nullptr;
    const Touch touch = *std::exchange(touch_, std::nullopt);
    if (!std::exchange(withheld_, false)) tell(std::exchange(claimers_, {}), &Node::onTouchCancelled, touch);
}

void TouchDispatcher::advance(float seconds) {
    // The taker is held only while it counts, since it may have left the scene.
    if (lastTap_ && (lastTap_->age += seconds) >= kDoubleTapTime) lastTap_.reset();
}

Node* TouchDispatcher::swallowerAt(const Node::Children& roots, Vec2 location) {
    return firstSwallower(hitAt(roots, location));
}

Node* TouchDispatcher::firstSwallower(const Node::Children& hit) {
    const auto found =
        std::ranges::find(hit, TouchMode::Swallows, [](auto& node) { return node->touchMode(); });
    return found == hit.end() ? nullptr : found->get();
}

bool TouchDispatcher::isSecondTapAt(const Node::Children& roots, Vec2 location) const {
    if (!lastTap_) return false;
    const Vec2 away = location - lastTap_->location;
    if (std::hypot(away.x, away.y) >= kDoubleTapReach) return false;
    const Node::Children hit = hitAt(roots, location);
    const Node* now = firstSwallower(hit);
    if (now == lastTap_->taker.get()) return false;

    const HitMap& before = lastTap_->before;
    const HitMap::Mark then = before.swallowerAt(location);
    if (then == HitMap::Mark::of(now)) return false;
    // Brought up: added, shown, enabled, or come from afar.
    if (now && !before.holds(*now)) return true;
    if (!then.node) return false;
    // Uncovered: what lay there is gone, hidden or disabled.
    if (!std::ranges::any_of(roots, [&](auto& root) { return canTake(*root, then); })) return true;
    // Raised above what still lies there. Whatever else differs, things moved on their own: a butterfly that
    // flew under the finger or away from it.
    const bool stillThere = std::ranges::any_of(hit, [&](auto& node) { return then.is(*node); });
    return now && stillThere && before.liesAbove(then, HitMap::Mark::of(now));
}

bool TouchDispatcher::canTake(const Node& node, HitMap::Mark mark) {
    if (!node.isVisible()) return false;
    if (mark.is(node)) return node.touchMode() == TouchMode::Swallows && node.hitArea() != HitArea::Nowhere;
    return std::ranges::any_of(node.children_, [&](auto& child) { return canTake(*child, mark); });
}

/// Gives the touch under way to the nodes under the place where it began.
void TouchDispatcher::offer(const Node::Children& roots) {
    const Vec2 location = touch_->start;
    const Touch began{location, location, location};
    const Node::Children hit = hitAt(roots, location);
    taker_ = RefPtr(firstSwallower(hit));
    // All that a second touch may find, and what lies near it.
    before_ = HitMap(roots, location, 2 * kDoubleTapReach);
    for (const auto& node : hit) {
        if (!node->isRunning() || !node->onTouchBegan(began)) continue;
        claimers_.push_back(node);
        if (node->touchMode() == TouchMode::Swallows) break;
    }
}

Node::Children TouchDispatcher::hitAt(const Node::Children& roots, Vec2 location) {
    Node::Children hit;
    for (const auto& root : roots) collectHit(*root, location, hit);
    return hit;
}

void TouchDispatcher::collectHit(Node& node, Vec2 location, Node::Children& hit) {
    if (!node.isVisible() || (node.clipsChildren() && !node.covers(location))) return;
    std::for_each(node.children_.rbegin(), node.children_.rend(),
                  [&](auto& child) { collectHit(*child, location, hit); });
    if (node.touchMode() != TouchMode::Deaf && node.isHitBy(location)) hit.emplace_back(&node);
}

void TouchDispatcher::collectClaimers(Node& node, Node::Children& found) const {
    std::for_each(node.children_.rbegin(), node.children_.rend(),
                  [&](auto& child) { collectClaimers(*child, found); });
    if (std::ranges::count(claimers_, &node, &RefPtr<Node>::get) > 0) found.emplace_back(&node);
}

/// Moves the touch, and gives its claimers in their present drawing order.
Node::Children TouchDispatcher::followTo(const Node::Children& roots, Vec2 location) {
    touch_->previous = std::exchange(touch_->location, location);
    Node::Children found;
    for (const auto& root : roots) collectClaimers(*root, found);
    return found;
}

}  // namespace engine
