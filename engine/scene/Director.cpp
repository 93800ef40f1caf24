#include "engine/scene/Director.h"

#include "engine/platform/MainThread.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Store.h"
#include "engine/ui/Scroller.h"

namespace engine {

Director& Director::instance() {
    // Never destroyed: a scene that outlived the host would be torn down after the caches it uses.
    static Director& director = *new Director;
    return director;
}

void Director::setDesignSize(Size size) {
    winSize_ = {size.width, size.width * frameSize().height / frameSize().width};
}

Transform Director::toPixels() const {
    const Rect frame = view_.value().frame;
    return {frame.width / winSize_.width,    0,       0,
            -frame.height / winSize_.height, frame.x, frame.y + frame.height};
}

Node& Director::overlay() {
    if (!overlay_) {
        overlay_ = Node::create();
        overlay_->enter();
        overlay_->finishEntering();
    }
    return *overlay_;
}

void Director::stopAnimation() {
    animating_ = false;
    touches_.cancel();
}

void Director::captureScreen(CaptureCallback callback) { captures_.push_back(std::move(callback)); }

template <class Wanted>
void Director::collect(Node& node, Wanted wanted, Node::Children& found) {
    if (wanted(node)) found.emplace_back(&node);
    for (const auto& child : node.children_) collect(*child, wanted, found);
}

void Director::step(float seconds) {
    if (!animating_) return;
    touches_.advance(seconds);
    // Counted first, so that even the fastest reply to a new scene's request comes in a later frame.
    const std::size_t dueTasks = countMainThreadTasks();
    if (nextScene_) StoreInput::handle([this] { switchScene(); });
    runMainThreadTasks(dueTasks);

    Node::Children busy;
    const auto isBusy = [](const Node& node) { return !node.actions_.empty() || !node.timers_.empty(); };
    if (scene_ && !paused_) collect(*scene_, isBusy, busy);
    if (overlay_) collect(*overlay_, isBusy, busy);
    for (const auto& node : busy) {
        StoreInput::handle([&] {
            if (node->running_ && !node->paused_) node->actions_.advance(seconds);
            if (node->running_ && !node->paused_) node->timers_.advance(seconds);
        });
    }
    busy.clear();
    releaseRemoved();
    Store::instance().passTime(seconds);
}

void Director::draw(Renderer& renderer) {
    // The pictures that show for the first time are found before anything is drawn and decoded all at once,
    // on the workers, so that the frame's pixels are filled once, with every picture in them.
    const std::vector<Texture*> unloaded = renderer.findUnloaded([&] { visitAll(renderer); });
    if (!unloaded.empty()) Texture::loadTogether(unloaded);
    renderer.beginFrame();
    visitAll(renderer);
    renderer.endFrame();
    textures::endFrame();
    // Once the frame is drawn rather than in the next one, so that what they start has that frame's time.
    handOverCaptures();
}

void Director::visitAll(Renderer& renderer) {
    renderer.pushClip(view_.value().frame);
    if (scene_) scene_->visit(renderer, toPixels());
    if (isCapturePending() && !renderer.isFinding()) finishCaptures(renderer);
    if (overlay_) overlay_->visit(renderer, toPixels());
    renderer.popClip();
}

void Director::finishCaptures(Renderer& renderer) {
    Image picture = renderer.readPixels(view_->frame);
    std::vector<CaptureCallback> callbacks = std::exchange(captures_, {});
    for (CaptureCallback& callback : callbacks) {
        Image own = &callback == &callbacks.back() ? std::move(picture) : picture;
        captured_.emplace_back(std::move(callback), std::move(own));
    }
}

void Director::handOverCaptures() {
    // Each is an input of its own, as a task of the main thread is.
    for (auto& [callback, picture] : std::exchange(captured_, {}))
        StoreInput::handle([&callback, &picture] { callback(std::move(picture)); });
}

void Director::touch(TouchEventType phase, Vec2 pixel) {
    const StoreInput input;
    const Vec2 location = toPixels().unapply(pixel);
    // A scene that is about to be replaced takes no more input.
    if (!animating_ || nextScene_) phase = TouchEventType::Cancelled;
    switch (phase) {
        case TouchEventType::Began:
            if (view_->frame.contains(pixel)) touches_.begin(roots(), location);
            break;
        case TouchEventType::Moved:
            touches_.move(roots(), location);
            break;
        case TouchEventType::Ended:
            touches_.end(roots(), location);
            break;
        case TouchEventType::Cancelled:
            touches_.cancel();
            break;
    }
    releaseRemoved();
}

void Director::turnWheel(Vec2 pixel, float points) {
    const StoreInput input;
    if (Scroller* scroller = Scroller::around(swallowerAt(toPixels().unapply(pixel))))
        scroller->onWheel(points);
}

void Director::releaseKey(int key) {
    const StoreInput input;
    Node::Children listeners;
    const auto listens = [](const Node& node) { return node.listensForKeys_; };
    if (scene_) collect(*scene_, listens, listeners);
    for (const auto& node : listeners) {
        if (node->running_) node->onKeyReleased(key);
    }
}

void Director::shutDown() {
    endScene();
    if (overlay_) overlay_->leave();
    *this = Director();
}

Node::Children Director::roots() const {
    Node::Children roots;
    if (overlay_) roots.push_back(overlay_);
    if (scene_) roots.push_back(scene_);
    return roots;
}

void Director::switchScene() {
    auto next = std::exchange(nextScene_, nullptr);
    endScene();
    scene_ = std::move(next);
    scene_->enter();
    scene_->finishEntering();
}

void Director::endScene() {
    touches_.cancel();
    if (scene_) scene_->leave();
    releaseRemoved();
    scene_ = nullptr;
}

void Director::releaseRemoved() {
    // A destructor may remove further nodes.
    while (!removed_.empty()) {
        Node::Children released;
        released.swap(removed_);
    }
}

}  // namespace engine
