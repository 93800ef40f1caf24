#pragma once

#include <cstdint>
#include <limits>

namespace common {

/// The int nearest to `value`. Sums and times are worked out in 64 bits and narrowed with this.
constexpr int saturate(std::int64_t value) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    return value < kMin ? kMin : value > kMax ? kMax : static_cast<int>(value);
}

constexpr int saturatingAdd(std::int64_t a, std::int64_t b) { return saturate(a + b); }

/// `a + b`, held at the ends of 64 bits. Times are added with this, since a damaged save or a clock set far
/// ahead may leave any number in one.
constexpr std::int64_t saturatingAdd64(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (b > 0 && a > Limits::max() - b) return Limits::max();
    if (b < 0 && a < Limits::min() - b) return Limits::min();
    return a + b;
}

/// `a - b`, held at the ends of 64 bits.
constexpr std::int64_t saturatingSub64(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (b < 0 && a > Limits::max() + b) return Limits::max();
    if (b > 0 && a < Limits::min() + b) return Limits::min();
    return a - b;
}

/// What is left of `stock` after taking `amount`; never below 0.
constexpr int leftAfter(std::int64_t stock, std::int64_t amount) {
    return stock > amount ? saturate(saturatingSub64(stock, amount)) : 0;
}

}  // namespace common
