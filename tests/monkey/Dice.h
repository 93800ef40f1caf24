#pragma once

#include <initializer_list>
#include <random>

/// The monkey's own chance, apart from the game's. A seed gives the same throws on every machine.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : series_(seed) {}

    int below(std::size_t n) { return static_cast<int>(series_() % n); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int chance) { return below(100) < chance; }

    template <class Range>
    auto pick(const Range& choices) {
        return *std::next(std::begin(choices), below(std::size(choices)));
    }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return pick(choices);
    }

private:
    std::mt19937 series_;
};
