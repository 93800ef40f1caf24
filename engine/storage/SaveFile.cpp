/*
 * Keeps the saved values in an SQLite table, one row per key. open() takes the lock, connects, and
 * loads the rows into the caller's map; a damaged database is renamed and a fresh one is connected
 * in its place. write() then stores the named keys from that map in a single transaction, through
 * a statement that connect() has prepared, so it needs a successful open() first. The lock is held
 * until the object is destroyed.
 */
#include "engine/storage/SaveFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {

using OpenResult = Store::OpenResult;

/// A full disk or a missing right is no reason to give up a save. SQLITE_ERROR here means that the
/// table is not ours.
bool meansDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

std::string columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The text is asked for before its length, because that call may convert the column and the
    // length has to be that of the converted text. Using the length keeps zero bytes inside it.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

template <class Visit>
int forEachRow(sqlite3* database, const char* sql, Visit visit) {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) return code;
    while (sqlite3_step(statement) == SQLITE_ROW) visit(statement);
    // Finalizing returns the error that ended the stepping, if there was one, so the loop does not
    // have to tell an error from the last row.
    return sqlite3_finalize(statement);
}

}  // namespace

SaveFile::~SaveFile() {
    // The database is closed before the lock is let go, so that a second instance cannot open it
    // while it is still being closed.
    disconnect();
    if (lock_ >= 0) ::close(lock_);
}

OpenResult SaveFile::open(Store::Values& values) {
    if (const OpenResult locked = lock(); locked != OpenResult::Opened) return locked;
    int code = connect(values);
    if (code == SQLITE_OK) return OpenResult::Opened;
    // After a rename the second connect() finds no file and creates an empty one. If the rename
    // fails, the first error is the one reported.
    if (meansDamage(code) && moveAside()) {
        log("%s is damaged (%s) and was kept as %s", path_.c_str(), sqlite3_errstr(code),
            damagedPath_.c_str());
        code = connect(values);
        if (code == SQLITE_OK) return OpenResult::Recovered;
    }
    failure_ = sqlite3_errstr(code);
    if (const int system = database_ ? sqlite3_system_errno(database_) : 0)
        failure_ += std::string(" (") + std::strerror(system) + ")";
    logError("%s: cannot be opened: %s", path_.c_str(), failure_.c_str());
    return OpenResult::Failed;
}

// The lock is on a file of its own, so that other programs can still read the save, and the system drops
// it however the process ends.
OpenResult SaveFile::lock() {
    // O_CLOEXEC keeps the descriptor from programs started by this process, which would otherwise
    // hold the lock on after it ends.
    lock_ = ::open((path_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // LOCK_NB refuses at once instead of waiting for the other instance to quit.
    if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) == 0) return OpenResult::Opened;
    if (errno == EWOULDBLOCK) return OpenResult::InUse;
    failure_ = std::string(lock_ < 0 ? "its lock file cannot be made: " : "its lock was refused: ") +
               std::strerror(errno);
    logError("%s: %s", path_.c_str(), failure_.c_str());
    return OpenResult::Failed;
}

int SaveFile::connect(Store::Values& values) {
    constexpr int kBusyMilliseconds = 100;
    // A first attempt may have read some rows before it failed, and they must not mix with the new
    // database.
    values.clear();
    int code = sqlite3_open(path_.c_str(), &database_);
    if (code != SQLITE_OK) return code;
    sqlite3_busy_timeout(database_, kBusyMilliseconds);
    // Comes before the statements that may write to the file, so that a damaged one is set aside
    // as it was found.
    code = checkIntegrity();
    if (code != SQLITE_OK) return code;
    code = execute(
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)");
    if (code != SQLITE_OK) return code;
    code = readAll(values);
    if (code != SQLITE_OK) return code;
    return sqlite3_prepare_v2(
        database_, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2", -1,
        &put_, nullptr);
}

int SaveFile::checkIntegrity() {
    // Stays false when no row comes back, which then counts as damage. An error of the query
    // itself is returned unchanged.
    bool sound = false;
    const int code = forEachRow(database_, "PRAGMA integrity_check(1)",
                                [&](sqlite3_stmt* row) { sound = columnText(row, 0) == "ok"; });
    return code == SQLITE_OK && !sound ? SQLITE_CORRUPT : code;
}

int SaveFile::readAll(Store::Values& values) {
    return forEachRow(database_, "SELECT key, value FROM kv", [&](sqlite3_stmt* row) {
        // Rows that hold a real number, a blob or NULL are left out, and their keys read as
        // missing.
        const int type = sqlite3_column_type(row, 1);
        if (type == SQLITE_INTEGER) values[columnText(row, 0)] = std::int64_t{sqlite3_column_int64(row, 1)};
        if (type == SQLITE_TEXT) values[columnText(row, 0)] = columnText(row, 1);
    });
}

bool SaveFile::write(const Store::Values& values, const std::set<std::string>& keys) {
    // Each key must be present in values, or at() throws.
    const auto putKey = [&](const std::string& key) { return put(key, values.at(key)); };
    // The first put() that fails ends the sequence, and COMMIT is not reached.
    if (execute("BEGIN") == SQLITE_OK && std::ranges::all_of(keys, putKey) &&
        execute("COMMIT") == SQLITE_OK) {
        return true;
    }
    // Read before ROLLBACK, which would replace the message with its own.
    error_ = sqlite3_errmsg(database_);
    execute("ROLLBACK");
    return false;
}

int SaveFile::execute(const char* sql) { return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

bool SaveFile::put(const std::string& key, const Store::Stored& value) {
    // SQLITE_STATIC makes SQLite use the string in place, so key and value must stay unchanged
    // until the step below is done.
    sqlite3_bind_text(put_, 1, key.data(), key.size(), SQLITE_STATIC);
    if (const auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text(put_, 2, text->data(), text->size(), SQLITE_STATIC);
    } else {
        sqlite3_bind_int64(put_, 2, std::get<std::int64_t>(value));
    }
    sqlite3_step(put_);
    // Resetting returns the error of the step before it, and readies the statement for the next
    // key.
    return sqlite3_reset(put_) == SQLITE_OK;
}

void SaveFile::disconnect() {
    // Goes first, since sqlite3_close() refuses while a statement is open. The null pointers set
    // below make a second call harmless.
    sqlite3_finalize(put_);
    sqlite3_close(database_);
    put_ = nullptr;
    database_ = nullptr;
}

bool SaveFile::moveAside() {
    // Keep the write-ahead log as it is too: it may hold what can still be rescued.
    sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    disconnect();
    damagedPath_ = path_ + ".damaged";
    // Earlier copies are kept: after "save.damaged" come "save.damaged-2" and "save.damaged-3".
    for (int copy = 2; access(damagedPath_.c_str(), F_OK) == 0; ++copy) {
        damagedPath_ = path_ + ".damaged-" + std::to_string(copy);
    }
    // SQLite finds a log by the name of its database, so these take the new name too and cannot be
    // picked up by the fresh database. They may not exist, so only the rename of the database
    // itself decides the result.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::rename((path_ + suffix).c_str(), (damagedPath_ + suffix).c_str());
    }
    return std::rename(path_.c_str(), damagedPath_.c_str()) == 0;
}

}  // namespace engine
