#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/render/Animation.h"

/// The actions that a node can run, such as
/// `node.runAction(act::sequence(act::fadeTo(0.2f, 0), act::removeSelf()))`. Times are in seconds.
namespace engine::act {

ActionPtr delay(float seconds);
ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);
/// Moves to `position` in `jumps` arcs of the given height.
ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps);
ActionPtr fadeTo(float seconds, int opacity);
ActionPtr scaleTo(float seconds, float scale);
/// Plays the animation once. The node must be a Sprite.
ActionPtr animate(AnimationPtr animation);

ActionPtr call(std::function<void()> function);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> steps);
/// Runs the parts side by side, and finishes with the longest.
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

template <std::same_as<ActionPtr>... Actions>
std::vector<ActionPtr> listOf(Actions... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<ActionPtr>... Steps>
ActionPtr sequence(Steps... steps) {
    return sequence(listOf(std::move(steps)...));
}

template <std::same_as<ActionPtr>... Parts>
ActionPtr spawn(Parts... parts) {
    return spawn(listOf(std::move(parts)...));
}

}  // namespace engine::act
