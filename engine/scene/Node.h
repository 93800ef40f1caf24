#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/base/Transform.h"
#include "engine/scene/Timers.h"
#include "engine/scene/Touch.h"

namespace engine {

class Renderer;

/// An element of the scene graph: a place, children, and the actions, timers and observers that end when it
/// leaves the scene. A removed node lives until the frame's or the touch's dispatch has returned, so a
/// callback may remove its own node and carry on.
class Node : public Ref {
public:
    using Children = std::vector<RefPtr<Node>>;

    static RefPtr<Node> create() { return make<Node>(); }
    ~Node() override;
    virtual bool init() { return true; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Place and look. The anchor is the fraction of the content size that lies on the position.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }
    /// Whether the children fade with this node. On for the nodes of a layout.
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

    Transform toParent() const;
    Transform toWorld() const;
    /// Whether a point of the screen lies within the content size.
    bool covers(Vec2 worldPoint) const;
    /// Whether the node is in the running scene and neither it nor an ancestor is hidden.
    bool isOnScreen() const;

    // The tree. Children are ordered by z, then by arrival; those below z 0 are drawn behind their parent.
    Node* parent() const { return parent_; }
    const Children& children() const { return container_->children_; }
    int childCount() const { return static_cast<int>(children().size()); }
    int z() const { return z_; }
    void setZ(int z);

    template <class T>
    T& addChild(const RefPtr<T>& child) {
        container_->adopt(*child);
        return *child;
    }
    void removeFromParent();
    void removeAllChildren();

    /// The child of that name and type; null when there is none.
    template <class T = Node>
    T* findChild(std::string_view name) const {
        return dynamic_cast<T*>(childNamed(name));
    }
    /// The child of that name and type; a DataError when there is none.
    template <class T = Node>
    T& child(std::string_view name) const {
        T* found = findChild<T>(name);
        if (!found) throwMissingChild(name);
        return *found;
    }
    Node* findChildByTag(int tag) const;
    /// Names the file that this node and those below it came from, for error messages.
    void setSourceFile(std::string file) { sourceFile_ = std::move(file); }

    // Entering and leaving. Overrides call the base, in which the children take their turn.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    bool isRunning() const { return running_; }

    // Actions and timers. They run while the node is in the running scene and is not paused.
    void runAction(ActionPtr action) { actions_.add(*this, std::move(action)); }
    void runAfter(float seconds, std::function<void()> function);
    void stopAllActions() { actions_.stopAll(); }
    int actionCount() const { return actions_.count(); }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    /// Calls a member every `interval` seconds (0: every frame), `repeat` + 1 times, first after `delay`
    /// when that is given.
    template <class T>
    void schedule(void (T::*callback)(float), float interval = 0, int repeat = Timers::kForever,
                  float delay = 0) {
        timers_.arm(Timers::keyOf(callback), std::bind_front(callback, static_cast<T*>(this)), interval,
                    repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*callback)(float), float delay) {
        schedule(callback, delay, 0);
    }
    template <class T>
    void unschedule(void (T::*callback)(float)) {
        timers_.disarm(Timers::keyOf(callback));
    }
    template <class T>
    bool isScheduled(void (T::*callback)(float)) const {
        return timers_.isArmed(Timers::keyOf(callback));
    }

    /// Has a member, `void()` or `void(Ref*)`, called on a notification until this node leaves the scene.
    template <class T, class... Object>
    void observe(std::string_view name, void (T::*handler)(Object...)) {
        observe(name, [self = static_cast<T*>(this), handler]([[maybe_unused]] Ref* object) {
            (self->*handler)(static_cast<Object>(object)...);
        });
    }
    void observe(std::string_view name, std::function<void(Ref*)> handler);

    /// Has a member handle a Button: one that is `void()` or `void(Button&)` is called at the end of a tap,
    /// one that is `void(Button&, TouchEventType)` in every phase.
    template <class Control, class T, class... Args>
    void bind(Control& button, void (T::*handler)(Args...)) {
        const auto member = std::bind_front(handler, static_cast<T*>(this));
        if constexpr (sizeof...(Args) == 2) {
            button.setTouchHandler(member);
        } else {
            button.onTap([&button, member] { member(static_cast<Args>(button)...); });
        }
    }

    // Touches and keys. Only a node whose onTouchBegan answers true hears the rest of the touch.
    TouchMode touchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    /// Where a touch finds the node, whether or not it then takes it.
    virtual HitArea hitArea() const { return HitArea::Anywhere; }
    bool isHitBy(Vec2 worldPoint) const;
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    void setListensForKeys(bool listens) { listensForKeys_ = listens; }
    virtual void onKeyReleased(int /*key*/) {}

    /// Draws the node and everything below it.
    void visit(Renderer& renderer, const Transform& parentToTarget, float parentAlpha = 1) const;

protected:
    /// Draws the node itself; `alpha` runs from 0 to 1.
    virtual void draw(Renderer&, const Transform& /*toTarget*/, float /*alpha*/) const {}
    /// From now on this node's children are those of a new inner node, which is returned.
    Node& addContainer();
    /// Enlarges the drawing around its middle, leaving the hit area as it is.
    void setZoom(float zoom) { zoom_ = zoom; }

private:
    friend class Director;
    friend class HitMap;
    friend class TouchDispatcher;

    void adopt(Node& child);
    void insertByZ(RefPtr<Node> child);
    Node* childNamed(std::string_view name) const;
    [[noreturn]] void throwMissingChild(std::string_view name) const;
    void enter();
    void finishEntering();
    void leave();

    std::string name_;
    std::string sourceFile_;
    int tag_ = -1;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size contentSize_;
    float rotation_ = 0;
    float zoom_ = 1;
    Color color_;
    int opacity_ = 255;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool clipsChildren_ = false;

    Node* parent_ = nullptr;
    Node* container_ = this;
    Children children_;
    int z_ = 0;
    std::uint64_t arrival_ = 0;

    // Each step of entering is flagged twice: when this node is given it, and when its children are.
    bool running_ = false;
    bool childrenRunning_ = false;
    bool finishedEntering_ = false;
    bool childrenFinishedEntering_ = false;

    RunningActions actions_;
    Timers timers_;
    bool paused_ = false;
    bool observes_ = false;
    bool listensForKeys_ = false;
    TouchMode touchMode_ = TouchMode::Deaf;
};

}  // namespace engine
