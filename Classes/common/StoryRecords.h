/*
 * Gives typed access to the saved progress of stories, endings and quests, and to the talk logs.
 * The class has no fields: the inline methods pass straight through to the entries in SavedKeys.h,
 * so every instance sees the same data. Most entries are addressed by a character id or a quest
 * name, often with a story number or an ending as second part. The talk logs are kept in files of
 * their own instead, and are handled in the source file.
 */
#pragma once

#include "Classes/common/SavedKeys.h"

namespace engine {
// Declarations are enough here, as the header only names these types in signatures. Code that
// calls the talk log methods needs their full definition.
class Value;
class ValueMap;
}  // namespace engine

namespace common {

/// DataManager's records of stories, quests and talks, which no screen uses.
class StoryRecords {
public:
    // Stories
    std::string getHeroName() const { return saved::kHeroName.get(); }
    void setHeroName(std::string_view value) { saved::kHeroName.set(value); }
    int getBackSceneNo() const { return saved::kBackScene.get(); }
    void setBackSceneNo(int value) { saved::kBackScene.set(value); }
    int getCharaStoryCostumeId(int id) const { return saved::kCharaStoryCostume.get(id); }
    void setCharaStoryCostumeId(int id, int value) { saved::kCharaStoryCostume.set(id, value); }
    bool isReadedStoryKey(std::string_view key) const { return saved::kReadedStoryKey.get(key); }
    void setReadedStoryKey(std::string_view key, bool value) { saved::kReadedStoryKey.set(key, value); }
    bool isReadedStyleStoryKey(std::string_view key, std::string_view style) const {
        return saved::kReadedStyleStoryKey.get(key, style);
    }
    // The value comes before the style here, while the saved entry takes key, style and value in
    // that order. Mind this when adding a call, as the order also differs from that of the getter.
    void setReadedStyleStoryKey(std::string_view key, bool value, std::string_view style) {
        saved::kReadedStyleStoryKey.set(key, style, value);
    }
    int getStoryNo(int id) const { return saved::kStoryNo.get(id); }
    void setStoryNo(int id, int value) { saved::kStoryNo.set(id, value); }
    // Moves the character on by exactly one story; setStoryNo is the way to jump to another.
    void addStoryNo(int id) { saved::kStoryNo.add(id, 1); }
    bool isStoryPlaying(int id, int story) const { return saved::kStoryPlaying.get(id, story); }
    void setStoryPlaying(int id, int story, bool value) { saved::kStoryPlaying.set(id, story, value); }

    // How often stories were played
    int getCharaStoryCountLog(int id, int story) const { return saved::kCharaStoryCount.get(id, story); }
    void setCharaStoryCountLog(int id, int story, int value) {
        saved::kCharaStoryCount.set(id, story, value);
    }
    void addCharaStoryCountLog(int id, int story, int amount) {
        saved::kCharaStoryCount.add(id, story, amount);
    }
    // A count of its own beside getCharaStoryCountLog, under the same id and story. Adding to one
    // leaves the other as it was.
    int getCharaStoryCountLogNice(int id, int story) const {
        return saved::kCharaStoryNiceCount.get(id, story);
    }
    void setCharaStoryCountLogNice(int id, int story, int value) {
        saved::kCharaStoryNiceCount.set(id, story, value);
    }
    void addCharaStoryCountLogNice(int id, int story, int amount) {
        saved::kCharaStoryNiceCount.add(id, story, amount);
    }
    // Not computed from the counts per story: whoever adds to those must also add to this one if
    // the two are to agree.
    int getStoryTotalCount(int id) const { return saved::kStoryTotalCount.get(id); }
    void setStoryTotalCount(int id, int value) { saved::kStoryTotalCount.set(id, value); }
    void addStoryTotalCount(int id, int amount) { saved::kStoryTotalCount.add(id, amount); }
    int getStoryCountLog(int id) const { return saved::kStoryCount.get(id); }
    void setStoryCountLog(int id, int value) { saved::kStoryCount.set(id, value); }
    void addStoryCountLog(int id) { saved::kStoryCount.add(id, 1); }

    // Endings
    int getClearCount(int id) const { return saved::kClearCount.get(id); }
    void setClearCount(int id, int value) { saved::kClearCount.set(id, value); }
    void addClearCount(int id) { saved::kClearCount.add(id, 1); }
    // Counted by character and ending together, so two endings of one character never share a
    // count. addClearCount does not touch these, nor do they change the clear count.
    int getEndingCount(int id, std::string_view ending) const { return saved::kEndingCount.get(id, ending); }
    void setEndingCount(int id, std::string_view ending, int value) {
        saved::kEndingCount.set(id, ending, value);
    }
    void addEndingCount(int id, std::string_view ending, int amount) {
        saved::kEndingCount.add(id, ending, amount);
    }
    // A single value for the whole game, so each new ending replaces the id of the one before.
    int getLastViewEndingCharacterId() const { return saved::kLastViewEndingCharacterId.get(); }
    void setLastViewEndingCharacterId(int value) { saved::kLastViewEndingCharacterId.set(value); }

    // Quests
    int getQuestStoryTotalCount(std::string_view quest, int story) const {
        return saved::kQuestStoryTotalCount.get(quest, story);
    }
    void setQuestStoryTotalCount(std::string_view quest, int story, int value) {
        saved::kQuestStoryTotalCount.set(quest, story, value);
    }
    void addQuestStoryTotalCount(std::string_view quest, int story, int amount) {
        saved::kQuestStoryTotalCount.add(quest, story, amount);
    }
    int getCurrentQuestStoryNo(std::string_view quest) const { return saved::kCurrentQuestStory.get(quest); }
    void setCurrentQuestStoryNo(std::string_view quest, int value) {
        saved::kCurrentQuestStory.set(quest, value);
    }
    void addCurrentQuestStoryNo(std::string_view quest, int amount) {
        saved::kCurrentQuestStory.add(quest, amount);
    }
    // Stories count from 1 here, and a reset covers 1 to 3. A choice saved under a higher number
    // would survive it.
    int getQuestStorySelectedNo(std::string_view quest, int story) const {
        return saved::kQuestStorySelected.get(quest, story);
    }
    void setQuestStorySelectedNo(std::string_view quest, int story, int value) {
        saved::kQuestStorySelected.set(quest, story, value);
    }
    // Sets the three choices and the current story of the quest to 0. The total counts and the
    // finish count stay, so they go on adding up over repeated plays.
    void resetQuestStorySelected(std::string_view quest);
    int getQuestFinishCount(std::string_view quest) const { return saved::kQuestFinishCount.get(quest); }
    void setQuestFinishCount(std::string_view quest, int value) {
        saved::kQuestFinishCount.set(quest, value);
    }
    void addQuestFinishCount(std::string_view quest, int amount) {
        saved::kQuestFinishCount.add(quest, amount);
    }

    // The talk log: a file for each character, with the newest 50 posts numbered from "1", the oldest
    std::string getTalkLogPath(int id) const;
    // Returns what the file holds at the moment of the call, or an empty map if it is missing or
    // damaged. Changing the result changes nothing on disk until it is passed to writeTalkData.
    engine::ValueMap getTalkLogMap(int id) const;
    // Writes the posts as they are, without cutting them down to 50, and returns false if that
    // fails. Only addTalkLog does the trimming.
    bool writeTalkData(int id, const engine::ValueMap& posts);
    // With `read` set, the post also ends the run of unread ones, so that getNotReadCount is 0
    // right after it has been written.
    bool addTalkLog(int id, const engine::Value& user, const engine::Value& contents,
                    const engine::Value& timestamp, bool read);
    /// Whether the character has posted since `time`.
    bool isKidoku(int id, Time time) const;
    /// How many posts follow the newest one that was read.
    int getNotReadCount(int id) const;
    int getAllNotReadCount() const;
};

}  // namespace common
