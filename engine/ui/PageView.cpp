/*
 * Moves the container directly while a finger drags it, then eases it to rest on one page. The
 * release only chooses the page; a scheduled glide does the moving, and a new touch stops it.
 */
#include "engine/ui/PageView.h"

namespace engine {
namespace {

constexpr float kSwipeDistance = 60;
constexpr float kOverdrag = 80;      // how far the first and the last page give way
constexpr float kGlideTime = 0.06f;  // seconds in which the way left falls to about a third

}  // namespace

void PageView::addPage(const RefPtr<Node>& page) {
    page->setPosition({-restingX(pageCount()), 0});
    addChild(page);
}

void PageView::scrollToPage(int page) {
    if (page >= 0 && page < pageCount()) currentPage_ = page;
    schedule(&PageView::glide);
}

void PageView::onHold() {
    dragged_ = 0;
    unschedule(&PageView::glide);
}

void PageView::onDrag(Vec2 offset) {
    dragged_ += offset.x;
    // Without the floor of 0, an empty view would get a left limit of its width less 80, which can
    // exceed the right limit that std::clamp is given.
    const float leftmost = restingX(std::max(pageCount() - 1, 0)) - kOverdrag;
    container().setPosition({std::clamp(container().position().x + offset.x, leftmost, kOverdrag), 0});
}

void PageView::onRelease() {
    // A total of -70 goes on a page, 70 goes back and 59 stays. Past either end scrollToPage keeps
    // the page, and the glide takes back the overdrag.
    const int turn = std::abs(dragged_) < kSwipeDistance ? 0 : dragged_ < 0 ? 1 : -1;
    scrollToPage(currentPage_ + turn);
}

void PageView::glide(float seconds) {
    const float target = restingX(currentPage_);
    float x = std::lerp(target, container().position().x, std::exp(-seconds / kGlideTime));
    if (std::abs(x - target) < 1) {
        x = target;
        unschedule(&PageView::glide);
    }
    container().setPosition({x, 0});
}

}  // namespace engine
