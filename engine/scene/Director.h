#pragma once

#include <functional>
#include <optional>

#include "engine/render/Image.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

/// Where the game is shown: a rectangle of the host's surface, in pixels from its top left corner.
struct View {
    std::string name;
    Rect frame;
};

/// Runs the scenes. A host gives it a view, then calls `step` and `draw` once a frame and passes input on.
class Director {
public:
    /// Without pixels when the frame could not be read.
    using CaptureCallback = std::function<void(Image picture)>;

    static Director& instance();

    // The screen.
    bool hasView() const { return view_.has_value(); }
    void setView(View view) { view_ = std::move(view); }
    /// Fixes the window's width in design points; its height follows the shape that the view has now.
    void setDesignSize(Size size);
    /// The window in design points.
    Size winSize() const { return winSize_; }
    /// The view in pixels.
    Size frameSize() const { return view_.value().frame.size(); }
    /// From design points to the host's pixels: the one transform for drawing and for input.
    Transform toPixels() const;

    // Scenes.
    Scene* runningScene() const { return scene_.get(); }
    /// Takes effect at the start of the next frame, when the old scene leaves and is destroyed.
    void replaceScene(RefPtr<Scene> scene) { nextScene_ = std::move(scene); }
    /// A tree of the host's own above every scene: it gets touches first and is in no capture.
    Node& overlay();
    void keepUntilDispatched(RefPtr<Node> node) { removed_.push_back(std::move(node)); }

    // Time.
    double animationInterval() const { return animationInterval_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    /// While the animation is stopped, frames neither pass nor are drawn.
    bool isAnimating() const { return animating_; }
    void startAnimation() { animating_ = true; }
    void stopAnimation();
    /// While paused, the scene is drawn but its actions and timers stand still.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    /// Hands over the pixels of the next drawn frame, without the overlay, once that frame is drawn.
    void captureScreen(CaptureCallback callback);
    bool isCapturePending() const { return !captures_.empty(); }

    // For the host.
    void step(float seconds);
    void draw(Renderer& renderer);
    void touch(TouchEventType phase, Vec2 pixel);
    /// Ends the touch under way without a tap, as when what lies under the finger changes.
    void cancelTouch() { touches_.cancel(); }
    /// Whether the touch under way, as the second of a double tap, goes nowhere unless it drags.
    bool isTouchWithheld() const { return touches_.isWithheld(); }
    /// Scrolls the list under the pointer by that many design points, upwards when positive.
    void turnWheel(Vec2 pixel, float points);
    void releaseKey(int key);
    /// The node at which a touch there would stop; null when there is none.
    Node* swallowerAt(Vec2 point) const { return TouchDispatcher::swallowerAt(roots(), point); }
    /// Ends the scenes and returns to the state before launch.
    void shutDown();

private:
    template <class Wanted>
    static void collect(Node& node, Wanted wanted, Node::Children& found);

    Node::Children roots() const;
    void switchScene();
    void endScene();
    void releaseRemoved();
    /// Draws the scene and the overlay, or finds their pictures.
    void visitAll(Renderer& renderer);
    void finishCaptures(Renderer& renderer);
    void handOverCaptures();

    std::optional<View> view_;
    Size winSize_;
    RefPtr<Scene> scene_;
    RefPtr<Scene> nextScene_;
    RefPtr<Node> overlay_;
    Node::Children removed_;
    TouchDispatcher touches_;
    std::vector<CaptureCallback> captures_;
    /// Taken in the frame being drawn, and handed over when it is.
    std::vector<std::pair<CaptureCallback, Image>> captured_;
    double animationInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool paused_ = false;
};

}  // namespace engine
