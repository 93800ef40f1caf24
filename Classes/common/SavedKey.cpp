/*
 * Connects the typed keys of the saved game to the engine's Store. The type of the fallback or
 * value picks the overload and with it the Store call. Each write flushes, so a run of changes
 * costs one flush apiece.
 */
#include "Classes/common/SavedKey.h"

#include "engine/storage/Store.h"

using namespace engine;

namespace saved {

bool read(const std::string& name, bool fallback) { return Store::instance().getBool(name, fallback); }
int read(const std::string& name, int fallback) { return Store::instance().getInt(name, fallback); }
std::int64_t read(const std::string& name, std::int64_t fallback) {
    return Store::instance().getInt64(name, fallback);
}
// Returns a string of its own, so the result doesn't depend on how long the fallback's text lives.
std::string read(const std::string& name, Text fallback) {
    return Store::instance().getString(name, fallback);
}

void write(const std::string& name, bool value) {
    Store::instance().setBool(name, value);
    Store::instance().flush();
}

void write(const std::string& name, int value) {
    Store::instance().setInt(name, value);
    Store::instance().flush();
}

void write(const std::string& name, std::int64_t value) {
    Store::instance().setInt64(name, value);
    Store::instance().flush();
}

// Pass a Text, not a bare literal: a char pointer converts to bool first and would pick that
// overload.
void write(const std::string& name, Text value) {
    Store::instance().setString(name, value);
    Store::instance().flush();
}

}  // namespace saved
