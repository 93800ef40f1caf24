/*
 * Implements the values of a property list and their two containers. Containers share their
 * storage between copies, and the changing methods go through unshare() first, so a change is not
 * seen by other copies. Numeric reads meet in asDouble(), whose result the narrower types
 * saturate, except that a stored integer is returned directly by asInt64(). Failed lookups and
 * conversions throw a DataError that begins with the origin, or with "value" when there is none.
 */
#include "engine/base/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

const char* nameOf(const Origin& origin) { return origin ? origin->c_str() : "value"; }

/// Makes `shared` safe to change without touching the copies that share it.
template <class T>
T& unshare(std::shared_ptr<T>& shared) {
    // A count of 0 means an empty container that needs its first storage; a count above 1 means
    // others share it, so it is copied. The copy is one level deep: nested containers stay shared
    // until they are changed themselves. Pointers obtained before a change may still lead into the
    // old storage.
    if (shared.use_count() != 1) shared = shared ? std::make_shared<T>(*shared) : std::make_shared<T>();
    return *shared;
}

template <class T>
T saturate(double number) {
    // NaN would pass through clamp, and casting it to an integer is undefined.
    if (std::isnan(number)) return 0;
    using Limits = std::numeric_limits<T>;
    // For int, 3e9 becomes 2147483647 and -2.7 becomes -2. The lower bound is lowest(), because
    // min() of a float is its smallest positive normal number.
    return static_cast<T>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

// from_chars and to_chars, unlike their C counterparts, ignore the player's locale.
double leadingNumber(std::string_view text) {
    // from_chars accepts neither leading blanks nor a plus sign, so both are dropped: " +12abc"
    // reads as 12. When nothing else is in the text the search gives npos, which min() turns into
    // the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t+"), text.size()));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string shortestText(double number) {
    char text[32];
    // The shortest text that reads back as the same double takes at most 24 characters, so the
    // buffer suffices.
    return {text, std::to_chars(text, text + sizeof text, number).ptr};
}

}  // namespace

ValueMap::ValueMap(std::initializer_list<std::pair<const std::string, Value>> entries)
    : entries_(std::make_shared<Entries>(entries)) {}

ValueMap::ValueMap(Entries entries, Origin origin)
    : entries_(std::make_shared<Entries>(std::move(entries))), origin_(std::move(origin)) {}

const Value& ValueMap::at(std::string_view key) const {
    if (const Value* value = find(key)) return *value;
    throw DataError(format("%s: the key \"%s\" is missing", nameOf(origin_), std::string(key).c_str()));
}

// Integer keys are looked up as decimal text: at(7) finds "7" but not "07".
const Value& ValueMap::at(int key) const { return at(std::to_string(key)); }

const Value* ValueMap::find(std::string_view key) const {
    const auto entry = entries().find(key);
    return entry == end() ? nullptr : &entry->second;
}

const Value* ValueMap::find(int key) const { return find(std::to_string(key)); }

// Returns a copy, since a reference to the fallback would dangle. An entry that is present but
// null is returned as it is, not replaced by the fallback.
Value ValueMap::get(std::string_view key, Value fallback) const {
    if (const Value* value = find(key)) return *value;
    return fallback;
}

void ValueMap::set(std::string key, Value value) {
    unshare(entries_).insert_or_assign(std::move(key), std::move(value));
}

std::size_t ValueMap::size() const { return entries().size(); }

const ValueMap::Entries& ValueMap::entries() const {
    // Static, so that begin() and end() of a map without storage come from the same object and
    // references to it stay valid.
    static const Entries kNone;
    return entries_ ? *entries_ : kNone;
}

ValueVector::ValueVector(std::initializer_list<Value> items)
    : items_(std::make_shared<std::vector<Value>>(items)) {}

ValueVector::ValueVector(std::vector<Value> items, Origin origin)
    : items_(std::make_shared<std::vector<Value>>(std::move(items))), origin_(std::move(origin)) {}

const Value& ValueVector::at(std::size_t index) const {
    if (index < size()) return (*items_)[index];
    throw DataError(format("%s: item %zu is missing", nameOf(origin_), index));
}

void ValueVector::push_back(Value value) { unshare(items_).push_back(std::move(value)); }
std::size_t ValueVector::size() const { return items_ ? items_->size() : 0; }
const Value* ValueVector::begin() const { return items_ ? items_->data() : nullptr; }
// Without storage this is null plus 0, which C++ defines as null, so a loop over an empty vector
// ends at once.
const Value* ValueVector::end() const { return begin() + size(); }

int Value::asInt() const { return saturate<int>(asDouble()); }

std::int64_t Value::asInt64() const {
    // A detour through double would lose digits above 2^53: 9007199254740993 would come back as
    // 9007199254740992.
    if (const auto* integer = std::get_if<std::int64_t>(&data_)) return *integer;
    // The largest int64 is no double: the nearest, 2^63, lies past it.
    const double number = asDouble();
    if (number >= 0x1p63) return std::numeric_limits<std::int64_t>::max();
    // The lower bound -2^63 is exactly the smallest int64, so the cast stays in range.
    return std::isnan(number) ? 0 : static_cast<std::int64_t>(std::max(number, -0x1p63));
}
float Value::asFloat() const { return saturate<float>(asDouble()); }

double Value::asDouble() const {
    if (const auto* integer = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&data_)) return *real;
    if (const auto* text = std::get_if<std::string>(&data_)) return leadingNumber(*text);
    if (const auto* flag = std::get_if<bool>(&data_)) return *flag;
    // Only containers get this far; null falls through to 0.
    if (!isNull()) throwNot("a number");
    return 0;
}

bool Value::asBool() const {
    if (const auto* text = std::get_if<std::string>(&data_)) {
        // Text is compared as it stands, not read as a number: "0.0" and "False" are true,
        // although the number 0.0 is false.
        return !text->empty() && *text != "0" && *text != "false";
    }
    return asDouble() != 0;
}

std::string Value::asString() const {
    if (const auto* text = std::get_if<std::string>(&data_)) return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&data_)) return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&data_)) return shortestText(*real);
    if (const auto* flag = std::get_if<bool>(&data_)) return *flag ? "true" : "false";
    if (!isNull()) throwNot("text");
    return {};
}

const ValueMap& Value::asMap() const {
    // Static because a reference to it is returned for null and must outlive the call.
    static const ValueMap kNone;
    if (const auto* map = std::get_if<ValueMap>(&data_)) return *map;
    if (!isNull()) throwNot("a dictionary");
    return kNone;
}

const ValueVector& Value::asVector() const {
    static const ValueVector kNone;
    if (const auto* vector = std::get_if<ValueVector>(&data_)) return *vector;
    if (!isNull()) throwNot("an array");
    return kNone;
}

void Value::throwNot(const char* expected) const {
    throw DataError(format("%s: expected %s", nameOf(origin_), expected));
}

}  // namespace engine
