/*
 * Delivers named notifications through one global list, in the order in which observers were
 * added. Handlers run inside post and may change that list.
 */
#include "engine/scene/Notifications.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine::notifications {
namespace {

struct Observer {
    const void* owner;
    std::string name;
    std::function<void(Ref*)> handler;
    bool removed = false;
};

std::vector<std::shared_ptr<Observer>> observers;

}  // namespace

void post(std::string_view name, Ref* object) {
    // The shared pointers keep a handler alive even when it removes its own observer while
    // running. A nested post gathers afresh, so it also reaches observers added since.
    std::vector<std::shared_ptr<Observer>> addressed;
    for (const auto& observer : observers) {
        if (observer->name == name) addressed.push_back(observer);
    }
    for (const auto& observer : addressed) {
        if (!observer->removed) observer->handler(object);
    }
}

void postTagged(std::string_view name, int tag) {
    const auto carrier = Node::create();
    carrier->setTag(tag);
    post(name, carrier.get());
}

int tagOf(const Ref* object) {
    const auto* node = dynamic_cast<const Node*>(object);
    return node ? node->tag() : 0;
}

void addObserver(const void* owner, std::string_view name, std::function<void(Ref*)> handler) {
    observers.push_back(std::make_shared<Observer>(owner, std::string(name), std::move(handler)));
}

void removeObservers(const void* owner) {
    std::erase_if(observers, [owner](const auto& observer) {
        // The flag reaches posts under way, which still hold the observer after the list drops it.
        observer->removed = observer->owner == owner;
        return observer->removed;
    });
}

}  // namespace engine::notifications
