/*
 * Keeps each child list sorted and carries entering and leaving down the tree. adopt and setZ
 * place a node through insertByZ, while enter, finishEntering and leave test the state flags and
 * call handlers that pass the step on to the children. A node finishes entering only while it
 * runs, and leave resets the flags so that it can enter again.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/base/Error.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Notifications.h"

namespace engine {

void Node::setZ(int z) {
    z_ = z;
    if (!parent_) return;
    RefPtr<Node> self(this);
    std::erase(parent_->children_, self);
    parent_->insertByZ(self);
}

void Node::adopt(Node& child) {
    static std::uint64_t arrivals = 0;
    if (child.parent_) throw std::logic_error("node \"" + child.name_ + "\" already has a parent");
    child.parent_ = this;
    child.arrival_ = ++arrivals;
    insertByZ(RefPtr<Node>(&child));
    // childrenRunning_ turns true as onEnter starts its walk. A child added earlier waits for that
    // walk; one added during it is missing from the copy and enters here.
    if (childrenRunning_) child.enter();
    if (childrenFinishedEntering_) child.finishEntering();
}

// Equal z falls back to arrival: between nodes (0, 1) and (0, 3), one that returns to z 0 with
// arrival 2 regains its old place.
void Node::insertByZ(RefPtr<Node> child) {
    const auto order = [](const RefPtr<Node>& node) { return std::pair(node->z_, node->arrival_); };
    const auto place = std::ranges::upper_bound(children_, order(child), {}, order);
    children_.insert(place, std::move(child));
}

void Node::removeFromParent() {
    if (!parent_) return;
    RefPtr<Node> self(this);
    Director::instance().keepUntilDispatched(self);
    leave();
    // Handlers run by leave may already have removed the node, so parent_ is tested again.
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, self);
}

void Node::removeAllChildren() {
    for (const auto& child : Children(children())) child->removeFromParent();
}

Node& Node::addContainer() {
    container_ = &addChild(Node::create());
    container_->setCascadesOpacity(true);
    return *container_;
}

Node* Node::childNamed(std::string_view name) const {
    const auto found = std::ranges::find_if(children(), [&](auto& child) { return child->name_ == name; });
    return found == children().end() ? nullptr : found->get();
}

Node* Node::findChildByTag(int tag) const {
    const auto found = std::ranges::find(children(), tag, [](auto& child) { return child->tag_; });
    return found == children().end() ? nullptr : found->get();
}

void Node::throwMissingChild(std::string_view name) const {
    std::string path(name);
    const Node* node = this;
    // Climbs to the nearest node with a source file, or to the root, whose own name stays out:
    // "icon" missing in "row" just below it gives "row/icon".
    for (; node->sourceFile_.empty() && node->parent_; node = node->parent_) path = node->name_ + "/" + path;
    throw DataError(node->sourceFile_ + ": no node \"" + path + "\" of the expected kind");
}

// The three walks below go over a copy of the children, since handlers add and remove nodes.

void Node::onEnter() {
    childrenRunning_ = true;
    for (const auto& child : Children(children_)) {
        // An earlier sibling's handler may have removed this child or made this node leave.
        if (childrenRunning_ && child->parent_ == this) child->enter();
    }
}

void Node::onEnterTransitionDidFinish() {
    childrenFinishedEntering_ = true;
    for (const auto& child : Children(children_)) child->finishEntering();
}

void Node::onExit() {
    for (const auto& child : Children(children_)) child->leave();
}

void Node::enter() {
    if (!std::exchange(running_, true)) onEnter();
}

void Node::finishEntering() {
    if (running_ && !std::exchange(finishedEntering_, true)) onEnterTransitionDidFinish();
}

void Node::leave() {
    if (!running_) return;
    // Cleared before the handlers run, so a nested leave returns at once and children added
    // meanwhile do not enter.
    running_ = childrenRunning_ = finishedEntering_ = childrenFinishedEntering_ = false;
    if (std::exchange(observes_, false)) notifications::removeObservers(this);
    actions_.stopAll();
    timers_.disarmAll();
    onExit();
}

}  // namespace engine
