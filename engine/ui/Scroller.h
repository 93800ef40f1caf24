#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A plain widget with a size, which clips its children to it.
class Panel : public Node {
public:
    static RefPtr<Panel> create(Size size) { return make<Panel>(size); }
    bool init(Size size);
};

/// A panel whose children lie on a container that the finger drags: the base of ScrollView and PageView.
class Scroller : public Panel {
public:
    /// The scroller that `node` is or lies in; null when there is none.
    static Scroller* around(Node* node);

    Scroller() { setTouchMode(TouchMode::Swallows); }

    /// Whether the touch has moved too far to be a tap.
    bool isDragging() const { return dragging_; }
    virtual void onWheel(float /*points*/) {}

    HitArea hitArea() const override { return HitArea::Content; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

protected:
    Node& container() const { return container_; }
    /// The finger has come down.
    virtual void onHold() = 0;
    /// It has moved by `offset`, in the scroller's own points.
    virtual void onDrag(Vec2 offset) = 0;
    virtual void onRelease() = 0;

private:
    Node& container_ = addContainer();
    bool dragging_ = false;
};

}  // namespace engine
