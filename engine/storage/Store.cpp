/*
 * Holds the saved values in memory and tracks which keys differ from the file. Setters mark a key
 * as changed, and commit() hands the marked keys to SaveFile, clearing the marks only on success.
 * While a StoreInput exists, flush() and retry() leave the writing to the end of the outermost
 * one. After a failed write, passTime() keeps trying.
 */
#include "engine/storage/Store.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/SaveFile.h"

namespace engine {

Store& Store::instance() {
    static Store store;
    return store;
}

Store::Store() = default;
Store::~Store() { close(); }

Store::OpenResult Store::open(const std::string& path) {
    // Lets go of the old file's lock first: opening the same path again would otherwise find it in
    // use.
    close();
    auto file = std::make_unique<SaveFile>(path);
    Values values;
    const OpenResult result = file->open(values);
    damagedPath_ = file->damagedPath();
    failure_ = file->failure();
    // On other results there is no file: the store works from empty memory, and commit() returns
    // false once something has changed.
    if (result == OpenResult::Opened || result == OpenResult::Recovered) {
        file_ = std::move(file);
        values_ = std::move(values);
    }
    return result;
}

void Store::close() {
    // Needs the file, so it comes first. Changes that it cannot write are lost with the clearing
    // below.
    commit();
    writing_ = true;
    file_.reset();
    values_.clear();
    changed_.clear();
}

template <class T>
const T* Store::find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool Store::getBool(std::string_view key, bool fallback) const {
    const auto* number = find<std::int64_t>(key);
    // A stored 2 is neither true nor false and gives the fallback.
    return number && (*number == 0 || *number == 1) ? *number == 1 : fallback;
}

int Store::getInt(std::string_view key, int fallback) const {
    const auto* number = find<std::int64_t>(key);
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

std::int64_t Store::getInt64(std::string_view key, std::int64_t fallback) const {
    const auto* number = find<std::int64_t>(key);
    return number ? *number : fallback;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const auto* text = find<std::string>(key);
    return text ? *text : std::string(fallback);
}

void Store::set(std::string_view key, Stored value) {
    const auto [entry, added] = values_.try_emplace(std::string(key));
    // A new entry starts as the number 0, so the test of added is what gets a first value of 0
    // saved.
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    changed_.insert(entry->first);
    changedInInput_ = true;
}

// Within an input, true means only that the write is postponed.
bool Store::flush() { return inputs_ > 0 || commit(); }

void Store::retry() {
    if (writing_) return;
    if (inputs_ > 0) {
        // Makes the end of the input write even if it changes nothing itself.
        changedInInput_ = true;
    } else {
        commit();
    }
}

void Store::passTime(double seconds) {
    if (writing_) return;
    untilRetry_ -= seconds;
    if (untilRetry_ <= 0) retry();
}

bool Store::commit() {
    changedInInput_ = false;
    if (changed_.empty()) return true;
    if (!file_) return false;
    const bool written = file_->write(values_, changed_);
    if (written && !writing_) log("%zu changes that had waited are saved", changed_.size());
    if (written) changed_.clear();
    if (!written) untilRetry_ = kRetrySeconds;
    // True only on the step from working to failing. The state is already updated when the
    // listener runs, so isWriting() tells it false.
    if (std::exchange(writing_, written) && !written) {
        // Said once: while the disk stays full, every input that changes something tries again, and so does
        // passTime() every couple of seconds.
        logError("%s: cannot be written: %s", file_->path().c_str(), file_->error().c_str());
        if (onWriteFailure_) onWriteFailure_();
    }
    return written;
}

StoreInput::~StoreInput() {
    Store& store = Store::instance();
    if (--store.inputs_ == 0 && store.changedInInput_) store.commit();
}

}  // namespace engine
