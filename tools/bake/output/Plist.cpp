/*
 * Turns JSON into a libplist tree, recursively, and that tree into the bytes of a binary property
 * list.
 */
#include "tools/bake/output/Plist.h"

#include <plist/plist.h>

#include <memory>

namespace bake {

namespace {

using Node = std::unique_ptr<void, decltype([](plist_t node) { plist_free(node); })>;

Node nodeOf(const Json& json) {
    if (json.is_string()) return Node(plist_new_string(json.get_ref<const std::string&>().c_str()));
    if (json.is_boolean()) return Node(plist_new_bool(json.get<bool>()));
    // Has to come before is_number, which is true of floats as well.
    if (json.is_number_float()) return Node(plist_new_real(json.get<double>()));
    // The format reads eight bytes as a signed number.
    if (json.is_number()) return Node(plist_new_uint(static_cast<uint64_t>(json.get<int64_t>())));
    if (json.is_array()) {
        Node array(plist_new_array());
        // The array takes ownership of the item, hence the release. Until then Node owns it, so a
        // nested value that throws leaks nothing.
        for (const Json& item : json) plist_array_append_item(array.get(), nodeOf(item).release());
        return array;
    }
    if (!json.is_object()) throw Error("a property list cannot hold " + json.dump());
    Node dict(plist_new_dict());
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        Node value = within(entry.key(), [&] { return nodeOf(entry.value()); });
        plist_dict_set_item(dict.get(), entry.key().c_str(), value.release());
    }
    return dict;
}

}  // namespace

Bytes encodePlist(const Json& json) {
    char* data = nullptr;
    uint32_t size = 0;
    // The temporary tree lives until this call returns. The buffer comes from libplist, so it is
    // copied and then given back to be freed there.
    plist_to_bin(nodeOf(json).get(), &data, &size);
    Bytes bytes(data, size);
    plist_to_bin_free(data);
    return bytes;
}

}  // namespace bake
