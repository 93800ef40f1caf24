#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SaveFile;

/// The saved game: values by key. They are read from memory and reach the file on flush(), or, while an
/// input is handled, when it ends (see StoreInput). A value of another type than the one asked for reads as
/// the default.
class Store {
public:
    using Stored = std::variant<std::int64_t, std::string>;
    using Values = std::map<std::string, Stored, std::less<>>;

    enum class OpenResult {
        Opened,
        Recovered,  ///< The save was damaged. It is kept at damagedPath() and a new one is open.
        InUse,      ///< Another instance has it open.
        Failed,     ///< failure() says why.
    };

    static Store& instance();

    Store();
    ~Store();

    OpenResult open(const std::string& path);
    /// Flushes, lets go of the file and forgets all values.
    void close();
    const std::string& damagedPath() const { return damagedPath_; }
    const std::string& failure() const { return failure_; }

    bool getBool(std::string_view key, bool fallback = false) const;
    /// A number beyond int reads as the default; times go through getInt64.
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value) { set(key, std::int64_t{value}); }
    void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
    void setInt64(std::string_view key, std::int64_t value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

    /// Writes all changes or none; while an input is handled, that waits for its end. Whatever could not be
    /// written stays in memory and goes with the next write.
    bool flush();
    /// Everything in memory, whether it has reached the file or not.
    const Values& values() const { return values_; }
    /// False from a failed write until one succeeds.
    bool isWriting() const { return writing_; }
    /// Called when a write fails after the last one succeeded.
    void onWriteFailure(std::function<void()> listener) { onWriteFailure_ = std::move(listener); }
    /// Tries again what could not be written: at once outside an input, else when the input ends.
    void retry();
    /// While writing fails, retries once every kRetrySeconds of the time passed; while it works, does
    /// nothing. The director calls it once a frame, so that what waited is saved soon after there is room
    /// again even when the player does nothing.
    void passTime(double seconds);

    static constexpr double kRetrySeconds = 2;

private:
    friend class StoreInput;

    bool commit();
    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Stored value);

    std::unique_ptr<SaveFile> file_;
    Values values_;
    std::set<std::string> changed_;
    std::string damagedPath_;
    std::string failure_;
    std::function<void()> onWriteFailure_;
    int inputs_ = 0;
    bool changedInInput_ = false;
    bool writing_ = true;
    double untilRetry_ = 0;
};

/// Everything that one input (a touch, a timer, an action's step, a task of the main thread, a lifecycle
/// hook) changes reaches the file in one transaction, when it ends: a kill at any instant leaves the save as
/// it was before the input or after it. Inputs nest, and the outermost one writes, when it changed anything.
class StoreInput {
public:
    StoreInput() { ++Store::instance().inputs_; }
    StoreInput(const StoreInput&) = delete;
    ~StoreInput();

    /// Handles the input.
    template <class Handle>
    static void handle(Handle&& handle) {
        const StoreInput input;
        handle();
    }
};

}  // namespace engine
