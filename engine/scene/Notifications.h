#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Ref.h"

/// The notification centre. Posts are synchronous and may nest; an observer that is removed during a post
/// is skipped, and one that is added during it is not called. Nodes use Node::observe.
namespace engine::notifications {

void post(std::string_view name, Ref* object = nullptr);
/// Posts with a new node whose tag carries a number.
void postTagged(std::string_view name, int tag);
/// The tag of a posted node; 0 when the object is none.
int tagOf(const Ref* object);

void addObserver(const void* owner, std::string_view name, std::function<void(Ref*)> handler);
void removeObservers(const void* owner);

}  // namespace engine::notifications
