#pragma once

#include "engine/storage/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The SQLite database behind the store, and the lock that keeps a second instance away from it.
class SaveFile {
public:
    explicit SaveFile(std::string path) : path_(std::move(path)) {}
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    /// Opens or creates the database and reads all of it.
    Store::OpenResult open(Store::Values& values);
    /// Writes the given keys in one transaction.
    bool write(const Store::Values& values, const std::set<std::string>& keys);
    /// Why the last write failed.
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }
    const std::string& damagedPath() const { return damagedPath_; }
    /// Why open() failed, in a few words.
    const std::string& failure() const { return failure_; }

private:
    Store::OpenResult lock();
    // These return SQLite's result code.
    int connect(Store::Values& values);
    int checkIntegrity();
    int readAll(Store::Values& values);
    int execute(const char* sql);
    bool put(const std::string& key, const Store::Stored& value);
    void disconnect();
    bool moveAside();

    std::string path_;
    std::string damagedPath_;
    std::string error_;
    std::string failure_;
    int lock_ = -1;
    sqlite3* database_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
};

}  // namespace engine
