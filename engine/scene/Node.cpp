/*
 * Implements a node's geometry, visibility and drawing. `toParent` is the one source of placement:
 * `toWorld` chains it up through the parents for hit tests, while `visit` multiplies it on the way
 * down for drawing. Opacity and clipping are likewise handed down during `visit`.
 */
#include "engine/scene/Node.h"

#include <numbers>

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Notifications.h"

namespace engine {

Node::~Node() {
    if (observes_) notifications::removeObservers(this);
    // Children are reference counted and may outlive this node, so their raw back pointers are
    // cleared.
    for (auto& child : children_) child->parent_ = nullptr;
}

Transform Node::toParent() const {
    Transform transform{scale_.x, 0, 0, scale_.y};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        transform = Transform{cos, -sin, sin, cos} * transform;
    }
    // Scale and rotation come first, then the shift that puts the anchor on the position. With
    // size 100 x 50, anchor (0.5, 0.5), scale 2 and position (300, 200), the pivot is (100, 50)
    // and the shift (200, 150).
    const Vec2 pivot = transform.apply({anchor_.x * contentSize_.width, anchor_.y * contentSize_.height});
    transform.tx = position_.x - pivot.x;
    transform.ty = position_.y - pivot.y;
    return transform;
}

Transform Node::toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }

bool Node::covers(Vec2 worldPoint) const {
    return Rect{0, 0, contentSize_.width, contentSize_.height}.contains(toWorld().unapply(worldPoint));
}

bool Node::isHitBy(Vec2 worldPoint) const {
    const HitArea area = hitArea();
    return area == HitArea::Anywhere || (area == HitArea::Content && covers(worldPoint));
}

bool Node::isOnScreen() const { return running_ && visible_ && (!parent_ || parent_->isOnScreen()); }

void Node::runAfter(float seconds, std::function<void()> function) {
    // Being an action, the wait stands still while the node is paused and is dropped by
    // `stopAllActions`.
    runAction(act::sequence(act::delay(seconds), act::call(std::move(function))));
}

void Node::observe(std::string_view name, std::function<void(Ref*)> handler) {
    observes_ = true;
    notifications::addObserver(this, name, std::move(handler));
}

void Node::visit(Renderer& renderer, const Transform& parentToTarget, float parentAlpha) const {
    if (!visible_) return;
    Transform toTarget = parentToTarget * toParent();
    if (zoom_ != 1) {
        // Keeps the middle fixed: a width of 100 at zoom 1.2 shifts by -10 and spans -10 to 110.
        const Vec2 shift = contentSize_.center() * (1 - zoom_);
        toTarget = toTarget * Transform{zoom_, 0, 0, zoom_, shift.x, shift.y};
    }
    const float alpha = parentAlpha * static_cast<float>(opacity_) / 255;
    // Without cascading, children start again at 1, so the fading of ancestors stops here too.
    const float childAlpha = cascadesOpacity_ ? alpha : 1;

    if (clipsChildren_) renderer.pushClip(toTarget.bounds({0, 0, contentSize_.width, contentSize_.height}));
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->visit(renderer, toTarget, childAlpha);
    // A fully transparent node skips only its own drawing; its children may still show.
    if (alpha > 0) draw(renderer, toTarget, alpha);
    for (; child != children_.end(); ++child) (*child)->visit(renderer, toTarget, childAlpha);
    if (clipsChildren_) renderer.popClip();
}

}  // namespace engine
