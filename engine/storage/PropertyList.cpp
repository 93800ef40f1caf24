/*
 * Converts property lists to Value trees and back, with libplist between the bytes and the tree. A
 * read first takes the result that readAhead() had a worker prepare under the same name, and goes
 * to the file itself when there is none. Both ways end in parse(), which applies the size and
 * depth limits before libplist sees the bytes. The map of pending reads is shared between callers
 * and guarded by its own mutex.
 */
#include "engine/storage/PropertyList.h"

#include <plist/plist.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>

#include "engine/base/Error.h"
#include "engine/platform/Workers.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyListLimits.h"

namespace engine {
namespace {

using Plist = std::unique_ptr<void, decltype(&plist_free)>;

Value toValue(plist_t node, std::string path);

// Each child's origin is its parent's with a slash and its own key added: index 2 of the array
// "items" in "a.plist" gets "a.plist/items/2".
ValueMap toMap(plist_t node, const Origin& origin) {
    ValueMap::Entries entries;
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(node, &iterator);
    for (auto left = plist_dict_get_size(node); left > 0; --left) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iterator, &key, &item);
        // The key is a copy that must be freed here, while the item still belongs to the
        // dictionary.
        if (key) entries[key] = toValue(item, *origin + '/' + key);
        std::free(key);
    }
    std::free(iterator);
    return ValueMap(std::move(entries), origin);
}

ValueVector toVector(plist_t node, const Origin& origin) {
    std::vector<Value> items(plist_array_get_size(node));
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        items[i] = toValue(plist_array_get_item(node, i), *origin + '/' + std::to_string(i));
    }
    return ValueVector(std::move(items), origin);
}

template <class T>
T scalar(plist_t node, void (*get)(plist_t, T*)) {
    T value{};
    get(node, &value);
    return value;
}

Value contentOf(plist_t node, const Origin& origin) {
    switch (plist_get_node_type(node)) {
        case PLIST_DICT:
            return toMap(node, origin);
        case PLIST_ARRAY:
            return toVector(node, origin);
        case PLIST_BOOLEAN:
            // The comparison turns libplist's byte into a bool, so that the value does not pass
            // for a number.
            return scalar(node, plist_get_bool_val) != 0;
        case PLIST_UINT:
            // Keeps all 64 bits: 18446744073709551615 becomes -1, and toPlist() turns -1 back into
            // the same unsigned number.
            return static_cast<std::int64_t>(scalar(node, plist_get_uint_val));
        case PLIST_REAL:
            return scalar(node, plist_get_real_val);
        case PLIST_STRING: {
            const char* text = plist_get_string_ptr(node, nullptr);
            return text ? text : "";
        }
        default:
            // Other kinds, such as dates and raw data, become null. parse() refuses that only at
            // the root.
            return {};
    }
}

Value toValue(plist_t node, std::string path) {
    const auto origin = std::make_shared<const std::string>(std::move(path));
    Value value = contentOf(node, origin);
    value.setOrigin(origin);
    return value;
}

Value parse(const std::string& bytes, const std::string& name) {
    plist_t root = nullptr;
    // Bytes beyond the limits leave root null, and so end in the same DataError as bytes that
    // libplist cannot parse.
    if (isWithinPropertyListLimits(bytes)) plist_from_memory(bytes.data(), bytes.size(), &root);
    // Frees the tree on every way out, also when the conversion throws.
    const Plist owner(root, plist_free);
    Value value = root ? toValue(root, name) : Value();
    if (value.isNull()) throw DataError(name + ": not a valid property list");
    return value;
}

struct ReadAhead {
    std::future<void> done;
    // Shared with the worker's task, which therefore still has a place to write when the entry has
    // been replaced meanwhile.
    std::shared_ptr<Value> value;
};

std::mutex readsAheadLock;
std::map<std::string, ReadAhead> readsAhead;

/// What a worker has read of the file, or nothing when it was not asked to or failed: the caller then reads
/// it again, and reports what goes wrong in its own words.
std::optional<Value> takeReadAhead(const std::string& name) {
    std::unique_lock lock(readsAheadLock);
    // Taking the entry out makes one result serve one read. The next read of that name goes to the
    // file.
    auto read = readsAhead.extract(name);
    // get() may have to wait for the worker, and callers with other names must not wait along with
    // it.
    lock.unlock();
    if (read.empty()) return std::nullopt;
    try {
        read.mapped().done.get();
        return std::move(*read.mapped().value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Value readValue(const std::string& name) {
    if (std::optional<Value> value = takeReadAhead(name)) return std::move(*value);
    return parse(files::read(name), name);
}

plist_t toPlist(const Value& value) {
    switch (value.type()) {
        case Value::Type::Map: {
            plist_t dictionary = plist_new_dict();
            for (const auto& [key, item] : value.asMap()) {
                // The dictionary takes over the item, so freeing the root later frees the whole
                // tree.
                if (!item.isNull()) plist_dict_set_item(dictionary, key.c_str(), toPlist(item));
            }
            return dictionary;
        }
        case Value::Type::Vector: {
            plist_t array = plist_new_array();
            for (const Value& item : value.asVector()) {
                // Leaving out a null moves later items up: [1, null, 3] is written as [1, 3].
                if (!item.isNull()) plist_array_append_item(array, toPlist(item));
            }
            return array;
        }
        case Value::Type::Bool:
            return plist_new_bool(value.asBool());
        case Value::Type::Integer:
            return plist_new_uint(std::stoll(value.asString()));
        case Value::Type::Real:
            return plist_new_real(value.asDouble());
        default:
            return plist_new_string(value.asString().c_str());
    }
}

}  // namespace

void readAhead(const std::string& name) {
    // Found here, since the search paths may change while the worker reads.
    const std::string path = files::resolve(name);
    if (path.empty()) return;
    auto value = std::make_shared<Value>();
    // Parsed under the name and not the path, so that origins and messages are the same as in a
    // direct read.
    std::future<void> done = workers::run([=] { *value = parse(files::read(path), name); });
    const std::lock_guard lock(readsAheadLock);
    // A second call for a name replaces the result that nobody has taken yet.
    readsAhead.insert_or_assign(name, ReadAhead{std::move(done), std::move(value)});
}

ValueMap readValueMap(const std::string& name) { return readValue(name).asMap(); }
ValueVector readValueVector(const std::string& name) { return readValue(name).asVector(); }

bool writeValueMap(const ValueMap& map, const std::string& path) {
    const Plist root(toPlist(map), plist_free);
    char* xml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    // Without text from libplist nothing is written and the result is false.
    const bool written = xml && files::write(path, {xml, length});
    std::free(xml);
    return written;
}

}  // namespace engine
