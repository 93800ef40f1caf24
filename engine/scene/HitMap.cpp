/*
 * Records, front to back, which nodes would swallow a touch near a point, and answers later
 * questions from that record alone. The constructor walks the trees through `add`, which stores
 * each reachable clip rectangle and swallowing node with its world transform. Since `swallowers_`
 * is filled topmost first, a position in it doubles as a stacking rank. The queries compare marks
 * and never follow their node pointers, so they still work once the nodes are gone.
 */
#include "engine/scene/HitMap.h"

#include <algorithm>

namespace engine {

HitMap::HitMap(const Node::Children& roots, Vec2 centre, float reach)
    : around_{centre.x - reach, centre.y - reach, 2 * reach, 2 * reach} {
    // The order of `roots` becomes the stacking order, so the topmost tree has to come first.
    for (const auto& root : roots) add(*root, {}, -1);
}

HitMap::Mark HitMap::swallowerAt(Vec2 point) const {
    const auto taker =
        std::ranges::find_if(swallowers_, [&](const Swallower& each) { return takes(each, point); });
    return taker == swallowers_.end() ? Mark{} : taker->mark;
}

bool HitMap::holds(const Node& node) const { return indexOf(Mark::of(&node)) >= 0; }

// An absent mark has index -1, so either one missing gives false: 0 against 2 is true, 0 against
// -1 is not.
bool HitMap::liesAbove(Mark upper, Mark lower) const {
    const std::ptrdiff_t above = indexOf(upper);
    return above >= 0 && above < indexOf(lower);
}

std::ptrdiff_t HitMap::indexOf(Mark mark) const {
    const auto found = std::ranges::find(swallowers_, mark, &Swallower::mark);
    return found == swallowers_.end() ? -1 : found - swallowers_.begin();
}

// The same walk as a touch's, with the clips and the hit areas kept instead of tried.
void HitMap::add(const Node& node, const Transform& parentToWorld, int clip) {
    if (!node.isVisible()) return;
    const Transform toWorld = parentToWorld * node.toParent();
    const Size size = node.contentSize();
    if (node.clipsChildren()) {
        // Nothing below a clipping node can be hit outside its rectangle, so the whole subtree is
        // skipped.
        if (!reaches(toWorld, size)) return;
        clips_.push_back({toWorld, size, clip});
        // Children refer to their clip by index because `clips_` may reallocate as it grows.
        clip = static_cast<int>(clips_.size()) - 1;
    }
    // Last child first and the node after its children, so whatever is in front is stored earlier.
    std::for_each(node.children_.rbegin(), node.children_.rend(),
                  [&](auto& child) { add(*child, toWorld, clip); });
    if (node.touchMode() != TouchMode::Swallows) return;
    const HitArea hitArea = node.hitArea();
    if (hitArea == HitArea::Anywhere || (hitArea == HitArea::Content && reaches(toWorld, size)))
        swallowers_.push_back({Mark::of(&node), hitArea, {toWorld, size, clip}});
}

bool HitMap::reaches(const Transform& toWorld, Size size) const {
    const Rect bounds = toWorld.bounds({0, 0, size.width, size.height});
    return bounds.x <= around_.x + around_.width && around_.x <= bounds.x + bounds.width &&
           bounds.y <= around_.y + around_.height && around_.y <= bounds.y + bounds.height;
}

// Follows the chain of enclosing clips outwards; it ends because a clip's parent was stored before
// it.
bool HitMap::covers(const Area& area, Vec2 point) const {
    const bool within = Rect{0, 0, area.size.width, area.size.height}.contains(area.toWorld.unapply(point));
    return within && (area.clip < 0 || covers(clips_[static_cast<std::size_t>(area.clip)], point));
}

bool HitMap::takes(const Swallower& swallower, Vec2 point) const {
    const Area& area = swallower.area;
    if (swallower.hitArea == HitArea::Content) return covers(area, point);
    return area.clip < 0 || covers(clips_[static_cast<std::size_t>(area.clip)], point);
}

}  // namespace engine
