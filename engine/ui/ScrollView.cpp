/*
 * Drags, wheel steps and coasting all move the container through one clamped setter, so it cannot
 * leave its range. While the finger is down a scheduled task averages its speed, and on release a
 * second task takes that speed over and lets it fade.
 */
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

constexpr float kSpeedSmoothing = 0.04f;  // seconds over which the finger's speed is averaged
constexpr float kCoastTime = 0.3f;        // seconds in which the speed falls to about a third
constexpr float kRestingSpeed = 20;       // points a second

}  // namespace

RefPtr<ScrollView> ScrollView::create(Size size) {
    auto view = make<ScrollView>(size);
    view->setInnerSize(size);
    return view;
}

void ScrollView::setInnerSize(Size size) {
    container().setContentSize(size);
    moveContainerTo(-size.height);
}

void ScrollView::onWheel(float points) {
    unschedule(&ScrollView::coast);
    moveContainerTo(container().position().y - points);
}

void ScrollView::onHold() {
    speed_ = draggedThisFrame_ = 0;
    unschedule(&ScrollView::coast);
    // Measuring goes on while the finger rests, so a pause before the release brings the speed
    // down and the list hardly coasts.
    schedule(&ScrollView::measureSpeed);
}

void ScrollView::onDrag(Vec2 offset) {
    draggedThisFrame_ += offset.y;
    moveContainerTo(container().position().y + offset.y);
}

void ScrollView::onRelease() {
    unschedule(&ScrollView::measureSpeed);
    schedule(&ScrollView::coast);
}

void ScrollView::moveContainerTo(float y) {
    // A view 400 high over 1000 of content ranges from -600, the top, to 0, the bottom. With 300
    // of content both limits are 0.
    const float lowest = std::min(0.0f, contentSize().height - innerSize().height);
    container().setPosition({0, std::clamp(y, lowest, 0.0f)});
}

void ScrollView::measureSpeed(float seconds) {
    if (seconds <= 0) return;
    const float speedNow = std::exchange(draggedThisFrame_, 0.0f) / seconds;
    speed_ = std::lerp(speedNow, speed_, std::exp(-seconds / kSpeedSmoothing));
}

void ScrollView::coast(float seconds) {
    speed_ *= std::exp(-seconds / kCoastTime);
    if (std::abs(speed_) < kRestingSpeed) return unschedule(&ScrollView::coast);
    moveContainerTo(container().position().y + speed_ * seconds);
}

}  // namespace engine
