/*
 * Turns the phases of a touch into a press that ends in exactly one report, Ended or Cancelled.
 * onTouchBegan() opens the tap and finishTap() closes it, after which further phases still reach
 * the surrounding list but no longer the handler.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Scroller.h"

namespace engine {

RefPtr<Button> Button::create(const std::string& picture) {
    auto button = make<Button>();
    button->setPicture(picture);
    return button;
}

void Button::onTap(std::function<void()> handler) {
    // Takes the place of any handler set before, as both kinds share one slot.
    setTouchHandler([handler = std::move(handler)](Button&, TouchEventType type) {
        if (type == TouchEventType::Ended) handler();
    });
}

// A button swallows its touch, so it passes each phase on to the list around it.

bool Button::onTouchBegan(const Touch& touch) {
    if (Scroller* list = Scroller::around(this)) list->onTouchBegan(touch);
    tapping_ = true;
    showPressed(true);
    report(TouchEventType::Began);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    if (Scroller* list = Scroller::around(this)) {
        list->onTouchMoved(touch);
        // Asked after the list has seen the move, since that move may be the one that starts the
        // drag.
        if (list->isDragging()) finishTap(TouchEventType::Cancelled);
    }
    if (!tapping_) return;
    // Sliding off only drops the pressed look, and sliding back restores it; the release decides
    // about the tap.
    showPressed(covers(touch.location));
    report(TouchEventType::Moved);
}

void Button::onTouchEnded(const Touch& touch) {
    if (Scroller* list = Scroller::around(this)) list->onTouchEnded(touch);
    finishTap(isOnScreen() && isHitBy(touch.location) ? TouchEventType::Ended : TouchEventType::Cancelled);
}

void Button::onTouchCancelled(const Touch& touch) {
    if (Scroller* list = Scroller::around(this)) list->onTouchCancelled(touch);
    finishTap(TouchEventType::Cancelled);
}

void Button::draw(Renderer& renderer, const Transform& toTarget, float alpha) const {
    // Without a picture for the current state, the normal frame is drawn.
    const auto& special = enabled_ ? pressedFrame_ : disabledFrame_;
    drawFrame(special && (pressed_ || !enabled_) ? *special : frame(), renderer, toTarget, alpha);
}

void Button::showPressed(bool pressed) {
    pressed_ = pressed;
    // With the default of 0.05 a held button is drawn at 1.05 times its size.
    setZoom(pressed ? 1 + pressZoom_ : 1);
}

void Button::finishTap(TouchEventType outcome) {
    if (!std::exchange(tapping_, false)) return;
    // The look is reset first, so the handler finds the button already released.
    showPressed(false);
    report(outcome);
}

void Button::report(TouchEventType type) {
    if (const Handler handler = handler_) handler(*this, type);  // A copy, since it may replace itself.
}

}  // namespace engine
