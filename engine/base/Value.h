#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;

/// Where a value was read from, as "infos/Room.plist/1/characters/0". Errors quote it.
using Origin = std::shared_ptr<const std::string>;

/// Values by key, in the keys' alphabetical order. Copies share their entries until one is changed.
class ValueMap {
public:
    using Entries = std::map<std::string, Value, std::less<>>;

    ValueMap() = default;
    ValueMap(std::initializer_list<std::pair<const std::string, Value>> entries);
    ValueMap(Entries entries, Origin origin);

    /// A required entry: throws DataError when it is missing.
    const Value& at(std::string_view key) const;
    const Value& at(int key) const;
    /// An optional entry: null when it is missing.
    const Value* find(std::string_view key) const;
    const Value* find(int key) const;
    /// An optional entry with a default: `info.get("foodMax", 5).asInt()`.
    Value get(std::string_view key, Value fallback) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    bool contains(int key) const { return find(key) != nullptr; }

    void set(std::string key, Value value);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    auto begin() const;
    auto end() const;

private:
    const Entries& entries() const;

    std::shared_ptr<Entries> entries_;
    Origin origin_;
};

/// Values in a row. Copies share their items until one is changed.
class ValueVector {
public:
    ValueVector() = default;
    ValueVector(std::initializer_list<Value> items);
    ValueVector(std::vector<Value> items, Origin origin);

    /// Throws DataError past the end.
    const Value& at(std::size_t index) const;
    const Value& operator[](std::size_t index) const { return at(index); }

    void push_back(Value value);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    const Value* begin() const;
    const Value* end() const;

private:
    std::shared_ptr<std::vector<Value>> items_;
    Origin origin_;
};

/// One value of a property list. Text, numbers and bools convert into each other; asking a container for
/// a scalar, or the reverse, throws DataError. The null value reads as 0, "", false or empty.
class Value {
public:
    enum class Type { Null, Bool, Integer, Real, String, Map, Vector };

    Value() = default;
    Value(bool value) : data_(value) {}
    Value(int value) : data_(std::int64_t{value}) {}
    Value(std::int64_t value) : data_(value) {}
    Value(double value) : data_(value) {}
    Value(const char* value) : data_(std::string(value)) {}
    Value(std::string value) : data_(std::move(value)) {}
    Value(ValueMap value) : data_(std::move(value)) {}
    Value(ValueVector value) : data_(std::move(value)) {}

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isMap() const { return type() == Type::Map; }

    /// Cuts off a fraction and saturates. Text that does not begin with a number reads as 0.
    int asInt() const;
    /// As asInt, in 64 bits; an integer comes back exactly.
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    /// False for 0, "", "0" and "false".
    bool asBool() const;
    std::string asString() const;
    const ValueMap& asMap() const;
    const ValueVector& asVector() const;

    void setOrigin(Origin origin) { origin_ = std::move(origin); }

private:
    [[noreturn]] void throwNot(const char* expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueMap, ValueVector> data_;
    Origin origin_;
};

inline auto ValueMap::begin() const { return entries().begin(); }
inline auto ValueMap::end() const { return entries().end(); }

}  // namespace engine
