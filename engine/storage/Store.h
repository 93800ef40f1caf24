#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SaveFile;

/// The saved game: values by key. They are read from memory and reach the file on flush(). A value of
/// another type than the one asked for reads as the default.
class Store {
public:
    using Stored = std::variant<std::int64_t, std::string>;
    using Values = std::map<std::string, Stored, std::less<>>;

    enum class OpenResult {
        Opened,
        Recovered,  ///< The save was damaged. It is kept at damagedPath() and a new one is open.
        InUse,      ///< Another instance has it open.
        Failed,
    };

    static Store& instance();

    Store();
    ~Store();

    OpenResult open(const std::string& path);
    /// Flushes, lets go of the file and forgets all values.
    void close();
    const std::string& damagedPath() const { return damagedPath_; }

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value) { set(key, std::int64_t{value}); }
    void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

    /// Writes all changes or none. After a failure, which is logged, the next flush tries them again.
    bool flush();

private:
    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Stored value);

    std::unique_ptr<SaveFile> file_;
    Values values_;
    std::set<std::string> changed_;
    std::string damagedPath_;
};

}  // namespace engine
