/*
 * Keeps a node's running actions and hands each the frame's time. An action is started as it is
 * added, gets its first time in a later pass, and leaves the list at the end of a pass.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void RunningActions::add(Node& target, ActionPtr action) {
    action->start(target);
    entries_.push_back(std::make_unique<Entry>(ActionRun{target}, std::move(action)));
}

void RunningActions::stopAll() {
    for (auto& entry : entries_) entry->run.stopped = true;
}

int RunningActions::count() const {
    return static_cast<int>(std::ranges::count_if(entries_, [](auto& entry) { return !entry->run.stopped; }));
}

void RunningActions::advance(float seconds) {
    // The count is taken beforehand, so what an action adds waits for the next pass. Entries live
    // on the heap, so `entry` survives the vector growing meanwhile.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        Entry& entry = *entries_[i];
        double left = seconds;
        if (!entry.run.stopped && entry.action->advance(entry.run, left)) entry.run.stopped = true;
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->run.stopped; });
}

}  // namespace engine
