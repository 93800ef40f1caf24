/*
 * Makes the actions that change a node directly, each from a single template: a reader, which
 * captures the starting state, and a writer, which computes the present state from that and the
 * progress. Since writers work from the starting state and not from the last frame, rounding does
 * not pile up. Instant actions are the same thing with a duration of zero.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

namespace engine::act {
namespace {

/// Changes a node over a fixed time: `read` takes its state at the start, and `write` is given that
/// state and the progress from 0 to 1.
template <class Read, class Write>
class Tween final : public Action {
public:
    Tween(double duration, Read read, Write write)
        : duration_(duration), read_(std::move(read)), write_(std::move(write)) {}

    // Reading afresh at each start is what lets a repeated `moveBy` of 10 go from 0 to 10 and then
    // on to 20.
    void start(Node& target) override {
        elapsed_ = 0;
        from_ = read_(target);
    }

    bool advance(ActionRun& run, double& seconds) override {
        // With 0.4 of 0.5 s elapsed and a frame of 0.3 s, 0.1 is taken and 0.2 is left for the
        // next action. `seconds` must not be negative, or the bounds of the clamp would cross.
        const double taken = std::clamp(duration_ - elapsed_, 0.0, seconds);
        seconds -= taken;
        elapsed_ += taken;
        // Also guards the division below: a zero duration is finished at once, so 0 / 0 is never
        // computed.
        const bool finished = elapsed_ + kTimeTolerance >= duration_;
        // The last call gets exactly 1, however the frame times fell, so the node ends precisely
        // on its target.
        write_(run.target, from_, finished ? 1.0f : static_cast<float>(elapsed_ / duration_));
        return finished;
    }

private:
    double duration_;
    double elapsed_ = 0;
    Read read_;
    Write write_;
    std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Write>
ActionPtr tween(double seconds, Read read, Write write) {
    return std::make_unique<Tween<Read, Write>>(seconds, std::move(read), std::move(write));
}

Vec2 positionOf(Node& node) { return node.position(); }
int nothingOf(Node&) { return 0; }
Vec2 between(Vec2 from, Vec2 to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

// Finishes on the first `advance` after each start, so the effect runs once per start and uses up
// none of the frame.
ActionPtr instant(std::function<void(Node&)> effect) {
    return tween(0, nothingOf, [effect = std::move(effect)](Node& node, int, float) { effect(node); });
}

}  // namespace

ActionPtr delay(float seconds) {
    return tween(seconds, nothingOf, [](Node&, int, float) {});
}

// With no jumps the arc below stays at 0, which leaves a straight line.
ActionPtr moveTo(float seconds, Vec2 position) { return jumpTo(seconds, position, 0, 0); }

ActionPtr moveBy(float seconds, Vec2 offset) {
    return tween(seconds, positionOf,
                 [=](Node& node, Vec2 from, float t) { node.setPosition(from + offset * t); });
}

ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, positionOf, [=](Node& node, Vec2 from, float t) {
        // The fraction of the present jump that is done. With 2 jumps, t = 0.25 gives 0.5, where 4
        // * 0.5 * 0.5 = 1 puts the node at the full height; at t = 1 it is 0 again, so the node
        // lands on `position`.
        const float arc = std::fmod(t * static_cast<float>(jumps), 1.0f);
        node.setPosition(between(from, position, t) + Vec2{0, 4 * height * arc * (1 - arc)});
    });
}

ActionPtr fadeTo(float seconds, int opacity) {
    return tween(
        seconds, [](Node& node) { return node.opacity(); },
        [=](Node& node, int from, float t) {
            // The change is rounded, not cut off: from 0 to 255 at t = 0.5 it is 127.5, which
            // gives 128.
            node.setOpacity(from + static_cast<int>(std::lround(static_cast<float>(opacity - from) * t)));
        });
}

// Each axis sets out from its own scale and both meet at `scale`: 1 and 2 on the way to 3 are 2
// and 2.5 at half time.
ActionPtr scaleTo(float seconds, float scale) {
    return tween(
        seconds,
        [](Node& node) {
            return Vec2{node.scaleX(), node.scaleY()};
        },
        [=](Node& node, Vec2 from, float t) {
            const Vec2 now = between(from, {scale, scale}, t);
            node.setScale(now.x, now.y);
        });
}

ActionPtr animate(AnimationPtr animation) {
    const std::size_t count = animation->frames.size();
    // Without frames, `count - 1` below would wrap around.
    if (count == 0) return delay(0);
    return tween(
        static_cast<double>(count) * animation->frameTime,
        [](Node& node) { return dynamic_cast<Sprite&>(node).frame(); },
        [=](Node& node, const SpriteFrame& before, float t) {
            // Of 4 frames, t = 0.5 shows number 2; t = 1 would give 4, hence the limit to 3.
            const auto index = std::min(static_cast<std::size_t>(t * static_cast<float>(count)), count - 1);
            const bool restores = t == 1 && animation->end == Animation::End::RestoresFrame;
            // The cast needs no check here: the reader's `dynamic_cast` has already thrown at the
            // start if the node is no Sprite.
            static_cast<Sprite&>(node).setFrame(restores ? before : animation->frames[index]);
        });
}

ActionPtr call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() { return instant(&Node::removeFromParent); }

}  // namespace engine::act
