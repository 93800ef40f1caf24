/*
 * Turns touches into hold, drag and release calls for the derived scrollers, and holds back drags
 * while they may still be taps.
 */
#include "engine/ui/Scroller.h"

namespace engine {

bool Panel::init(Size size) {
    setContentSize(size);
    setClipsChildren(true);
    return true;
}

Scroller* Scroller::around(Node* node) {
    for (; node; node = node->parent()) {
        if (auto* scroller = dynamic_cast<Scroller*>(node)) return scroller;
    }
    return nullptr;
}

bool Scroller::onTouchBegan(const Touch&) {
    dragging_ = false;
    onHold();
    return true;
}

void Scroller::onTouchMoved(const Touch& touch) {
    if (!dragging_ && touch.travel() < kTapTravel) return;
    // The first reported drag starts where the finger came down, so the distance covered below the
    // threshold is not lost.
    const Vec2 from = std::exchange(dragging_, true) ? touch.previous : touch.start;
    const Transform transform = toWorld();
    onDrag(transform.unapply(touch.location) - transform.unapply(from));
}

void Scroller::onTouchEnded(const Touch&) {
    dragging_ = false;
    onRelease();
}

}  // namespace engine
