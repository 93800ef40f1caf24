#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "Classes/common/FillFormat.h"
#include "Classes/common/Saturate.h"

namespace saved {

bool read(const std::string& name, bool fallback);
int read(const std::string& name, int fallback);
std::int64_t read(const std::string& name, std::int64_t fallback);
std::string read(const std::string& name, std::string_view fallback);
void write(const std::string& name, bool value);
void write(const std::string& name, int value);
void write(const std::string& name, std::int64_t value);
void write(const std::string& name, std::string_view value);

using Text = std::string_view;

/// A value of type T (bool, int, Time or Text) in the saved game. With `Ids` it is a family of values, one
/// for each filling of the name's conversions. Every change is flushed at once.
template <class T, class... Ids>
class Key {
public:
    constexpr Key(const char* pattern, T fallback = {}) : pattern_(pattern), fallback_(fallback) {}

    std::string name(Ids... ids) const { return common::fillFormat(pattern_, ids...); }
    auto get(Ids... ids) const { return read(name(ids...), fallback_); }
    auto getOr(Ids... ids, T fallback) const { return read(name(ids...), fallback); }
    void set(Ids... ids, T value) const { write(name(ids...), value); }
    void add(Ids... ids, int amount) const requires std::is_same_v<T, int> {
        set(ids..., common::saturatingAdd(get(ids...), amount));
    }

private:
    const char* pattern_;
    T fallback_;
};

}  // namespace saved
