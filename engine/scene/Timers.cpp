/*
 * Calls each armed callback once its delay or interval has passed, measured by the seconds fed to
 * advance.
 */
#include "engine/scene/Timers.h"

#include <algorithm>

#include "engine/actions/Action.h"

namespace engine {

void Timers::arm(Key key, std::function<void(float)> callback, float interval, int repeat, float delay) {
    if (Timer* timer = find(key)) {
        // The time already waited stays: 0.4 s into a 1 s interval, a change to 0.5 fires after
        // 0.1 s more.
        timer->interval = interval;
        return;
    }
    timers_.push_back(std::make_unique<Timer>(key, std::move(callback), interval, delay, repeat));
}

void Timers::disarm(Key key) {
    if (Timer* timer = find(key)) timer->armed = false;
}

void Timers::disarmAll() {
    for (auto& timer : timers_) timer->armed = false;
}

void Timers::advance(float seconds) {
    // Timers armed by a callback lie beyond count and wait for the next pass.
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer& timer = *timers_[i];
        if (!timer.armed) continue;
        timer.waited += seconds;
        const double wait = timer.delay > 0 ? timer.delay : timer.interval;
        if (timer.waited + kTimeTolerance < wait) continue;

        // A timer fires at most once a pass and carries over no more than one wait: 3.5 s waited
        // at interval 1 leaves 1, not 2.5.
        timer.waited = std::min(timer.waited - wait, wait);
        timer.delay = 0;
        timer.callback(wait > 0 ? static_cast<float>(wait) : seconds);
        // The count is tested before it drops, so a repeat of 2 gives three calls.
        if (timer.repeatsLeft != kForever && timer.repeatsLeft-- == 0) timer.armed = false;
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->armed; });
}

Timers::Timer* Timers::find(Key key) const {
    for (const auto& timer : timers_) {
        if (timer->armed && timer->key == key) return timer.get();
    }
    return nullptr;
}

}  // namespace engine
