/*
 * Builds shared, unchanging animations from frame tables and keeps them by name in one map. A
 * caller makes one with create and hands it to add.
 */
#include "engine/render/Animation.h"

#include <unordered_map>

namespace engine {

AnimationPtr Animation::create(const std::vector<Row>& table, float frameTime, End end) {
    Animation animation{{}, frameTime, end};
    for (const Row& row : table) {
        const auto frame = frames::ofPicture(row.picture);
        // A count of 3 puts the frame in three times, so it shows for three frameTimes; zero or
        // less adds nothing.
        for (int i = 0; frame && i < row.count; ++i) animation.frames.push_back(*frame);
    }
    return std::make_shared<const Animation>(std::move(animation));
}

namespace animations {
namespace {

std::unordered_map<std::string, AnimationPtr> cache;

}  // namespace

AnimationPtr find(const std::string& name) {
    const auto found = cache.find(name);
    return found == cache.end() ? nullptr : found->second;
}

// Replaces one of the same name; holders of the old pointer keep it alive.
void add(const std::string& name, AnimationPtr animation) { cache[name] = std::move(animation); }

void remove(const std::string& name) { cache.erase(name); }

void clear() { cache.clear(); }

}  // namespace animations
}  // namespace engine
