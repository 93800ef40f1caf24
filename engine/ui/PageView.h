#pragma once

#include "engine/ui/Scroller.h"

namespace engine {

/// Pages side by side, one in view. A swipe turns the page, and a shorter drag snaps back.
class PageView : public Scroller {
public:
    static RefPtr<PageView> create(Size size) { return make<PageView>(size); }

    void addPage(const RefPtr<Node>& page);
    int pageCount() const { return childCount(); }
    /// The page in view, or the one being scrolled to, counted from 0.
    int currentPage() const { return currentPage_; }
    /// Glides to a page; one that does not exist is ignored.
    void scrollToPage(int page);

protected:
    void onHold() override;
    void onDrag(Vec2 offset) override;
    void onRelease() override;

private:
    void glide(float seconds);
    float restingX(int page) const { return -static_cast<float>(page) * contentSize().width; }

    int currentPage_ = 0;
    float dragged_ = 0;
};

}  // namespace engine
