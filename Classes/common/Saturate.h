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

/// What is left of `stock` after taking `amount`; never below 0.
constexpr int leftAfter(std::int64_t stock, std::int64_t amount) {
    return stock > amount ? saturate(stock - amount) : 0;
}

}  // namespace common
