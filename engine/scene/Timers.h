#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// The timers of one node, told apart by their callback.
class Timers {
public:
    using Key = std::array<char, 16>;
    static constexpr int kForever = -1;

    template <class Method>
    static Key keyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    /// Arming an armed timer only changes its interval.
    void arm(Key key, std::function<void(float)> callback, float interval, int repeat, float delay);
    void disarm(Key key);
    void disarmAll();
    bool isArmed(Key key) const { return find(key) != nullptr; }
    bool empty() const { return timers_.empty(); }
    void advance(float seconds);

private:
    struct Timer {
        Key key;
        std::function<void(float)> callback;
        double interval;
        double delay;
        int repeatsLeft;
        double waited = 0;
        bool armed = true;
    };

    Timer* find(Key key) const;

    // Callbacks arm and disarm timers, so entries are only flagged, and swept up after the pass.
    std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace engine
