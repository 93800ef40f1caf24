#pragma once

#include "engine/ui/Scroller.h"

namespace engine {

/// A list that scrolls up and down, by dragging with inertia or by the mouse wheel.
class ScrollView : public Scroller {
public:
    static RefPtr<ScrollView> create(Size size);

    Size innerSize() const { return container().contentSize(); }
    /// Sizes the container and shows its top. One lower than the view rests on the view's bottom edge.
    void setInnerSize(Size size);
    void onWheel(float points) override;

protected:
    void onHold() override;
    void onDrag(Vec2 offset) override;
    void onRelease() override;

private:
    void moveContainerTo(float y);
    void measureSpeed(float seconds);
    void coast(float seconds);

    float speed_ = 0;
    float draggedThisFrame_ = 0;
};

}  // namespace engine
