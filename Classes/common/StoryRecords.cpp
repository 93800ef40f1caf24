/*
 * Keeps each character's talk log in a property list in the writable path, and resets the choices
 * of a quest. A log maps the numbers from "1" upwards to posts, the highest being the newest.
 * Adding a post reads the whole file, appends, drops the oldest posts beyond the limit and writes
 * everything back. The unread counts read the file again on each call, so nothing is cached
 * between calls.
 */
#include "Classes/common/StoryRecords.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

using namespace engine;

namespace common {
namespace {

constexpr int kChoicesPerQuest = 3;
constexpr int kMaxPosts = 50;
constexpr int kLastTalkerId = 5;

constexpr char kUser[] = "post_user";
constexpr char kTimestamp[] = "post_timestamp";
// Its presence is what counts: unread posts lack the key altogether.
constexpr char kRead[] = "kidoku";

/// The posts from the newest to the oldest, without the numbers that are missing.
std::vector<ValueMap> newestFirst(const ValueMap& posts) {
    // The size serves as the highest number, which holds as long as posts are numbered from 1
    // without gaps.
    std::vector<ValueMap> list;
    for (int number = static_cast<int>(posts.size()); number > 0; --number) {
        if (const Value* post = posts.find(number)) list.push_back(post->asMap());
    }
    return list;
}

ValueMap withoutOldest(const ValueMap& posts) {
    // With 52 posts this is 2, so posts 3 to 52 are renumbered 1 to 50. Renumbering keeps size + 1
    // free for the next post.
    const int dropped = static_cast<int>(posts.size()) - kMaxPosts;
    if (dropped <= 0) return posts;
    ValueMap kept;
    for (int number = 1; number <= kMaxPosts; ++number) {
        if (const Value* post = posts.find(number + dropped)) kept.set(std::to_string(number), *post);
    }
    return kept;
}

}  // namespace

void StoryRecords::resetQuestStorySelected(std::string_view quest) {
    for (int story = 1; story <= kChoicesPerQuest; ++story) setQuestStorySelectedNo(quest, story, 0);
    setCurrentQuestStoryNo(quest, 0);
}

std::string StoryRecords::getTalkLogPath(int id) const {
    const std::string path = files::writablePath() + "TalkLog" + std::to_string(id) + ".plist";
    log("トークログのパス:%s", path.c_str());
    return path;
}

ValueMap StoryRecords::getTalkLogMap(int id) const {
    const std::string path = getTalkLogPath(id);
    try {
        return files::exists(path) ? readValueMap(path) : ValueMap();
    } catch (const DataError& error) {  // a damaged log must not keep the game from running
        logError("%s", error.what());
        return {};
    }
}

bool StoryRecords::writeTalkData(int id, const ValueMap& posts) {
    const std::string path = getTalkLogPath(id);
    if (!writeValueMap(posts, path)) return false;
    log("データを%sに書き出しました。", path.c_str());
    return true;
}

bool StoryRecords::addTalkLog(int id, const Value& user, const Value& contents, const Value& timestamp,
                              bool read) {
    ValueMap post{{kUser, user}, {"contents", contents}, {kTimestamp, timestamp}};
    if (read) post.set(kRead, true);
    ValueMap posts = getTalkLogMap(id);
    posts.set(std::to_string(posts.size() + 1), post);
    log("post_chara:%s, contents:%s", user.asString().c_str(), contents.asString().c_str());
    return writeTalkData(id, withoutOldest(posts));
}

bool StoryRecords::isKidoku(int id, Time time) const {
    for (const ValueMap& post : newestFirst(getTalkLogMap(id))) {
        // The comparison is strict, so a post made exactly at `time` does not count, nor does one
        // by another user than "character".
        if (post.get(kTimestamp, 0).asInt64() > time && post.get(kUser, "").asString() == "character")
            return true;
    }
    return false;
}

int StoryRecords::getNotReadCount(int id) const {
    const ValueMap posts = getTalkLogMap(id);
    if (posts.empty()) return 0;
    log("id:%dキャラのかず", id);
    int count = 0;
    for (const ValueMap& post : newestFirst(posts)) {
        // Everything older than the newest read post counts as read, marked or not. With five
        // posts and the mark on the third, the result is 2.
        if (post.contains(kRead)) break;
        ++count;
    }
    return count;
}

int StoryRecords::getAllNotReadCount() const {
    int count = 0;
    // Talker ids run from 1 to kLastTalkerId, and each one costs a read of its file.
    for (int id = 1; id <= kLastTalkerId; ++id) count += getNotReadCount(id);
    return count;
}

}  // namespace common
