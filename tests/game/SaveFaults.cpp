/*
 * Registers a copy of SQLite's default file system as the new default, with its own open, so that
 * each file opened through it gets the method table below. Writes pass through a counter and two
 * switches before they reach the real file; closing resets the handle, and the other methods are
 * only forwarded. dump() goes round this layer by naming the real system, so reading a save does
 * not disturb the count. dumpOf() renders the store in the same text form, so the two can be
 * compared as strings.
 */
#include "tests/game/SaveFaults.h"

#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace saveFaults {
namespace {

int writeCount = 0;
int killAt = 0;
bool failing = false;

sqlite3_vfs* real = nullptr;
sqlite3_vfs shim;

/// A file of the real system, with our methods in front.
struct File {
    // Has to stay the first member: SQLite holds a pointer to it, which of() casts back to the
    // whole File.
    sqlite3_file base;
    // The real system's file lies directly behind this struct in the same block of memory, for
    // which szOsFile makes room.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
const sqlite3_io_methods& methodsOf(sqlite3_file* file) { return *of(file).real()->pMethods; }

int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    // The count rises before the comparison: with killAt at 3, two writes pass and the third dies
    // before its data is handed on. A killAt of 0 never matches after a reset. Writes that fail
    // below are counted too.
    if (++writeCount == killAt) std::raise(SIGKILL);
    if (failing) return SQLITE_FULL;
    return methodsOf(file).xWrite(of(file).real(), data, amount, offset);
}

int close(sqlite3_file* file) {
    const int code = methodsOf(file).xClose(of(file).real());
    // A null method table tells SQLite that the file is no longer open.
    file->pMethods = nullptr;
    return code;
}

// The rest pass straight through.
template <auto Member, class... Args>
int forward(sqlite3_file* file, Args... args) {
    // The member is a template argument, so each instance is a plain function that fits into the C
    // table.
    return (methodsOf(file).*Member)(of(file).real(), args...);
}

// Needed for xShmBarrier, which returns nothing, while forward() always returns an int.
template <auto Member, class Result, class... Args>
Result forwardAny(sqlite3_file* file, Args... args) {
    return (methodsOf(file).*Member)(of(file).real(), args...);
}

// The entries follow the field order of sqlite3_io_methods. The leading 3 is the interface
// version, which tells SQLite that the shared memory and fetch methods are present.
const sqlite3_io_methods methods = {
    3,
    close,
    forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    write,
    forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
    forward<&sqlite3_io_methods::xSync, int>,
    forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    forward<&sqlite3_io_methods::xLock, int>,
    forward<&sqlite3_io_methods::xUnlock, int>,
    forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
    forward<&sqlite3_io_methods::xFileControl, int, void*>,
    forward<&sqlite3_io_methods::xSectorSize>,
    forward<&sqlite3_io_methods::xDeviceCharacteristics>,
    forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    forward<&sqlite3_io_methods::xShmLock, int, int, int>,
    forwardAny<&sqlite3_io_methods::xShmBarrier, void>,
    forward<&sqlite3_io_methods::xShmUnmap, int>,
    forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
    forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File& wrapped = of(file);
    const int code = real->xOpen(real, name, wrapped.real(), flags, outFlags);
    // SQLite calls xClose whenever the table is set, even after a failed open, so the wrapper sets
    // its own exactly when the real system did.
    file->pMethods = wrapped.real()->pMethods ? &methods : nullptr;
    return code;
}

/// In front of the default system from the start, so that every database opened in the process has it.
const bool installed = [] {
    // Looked up before the registration; afterwards the default would be the shim, and open()
    // would call itself.
    real = sqlite3_vfs_find(nullptr);
    shim = *real;
    shim.zName = "faults";
    shim.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    shim.xOpen = open;
    shim.pAppData = nullptr;
    return sqlite3_vfs_register(&shim, 1) == SQLITE_OK;
}();

}  // namespace

int writes() { return writeCount; }
void resetWrites() { writeCount = 0; }
void killAtWrite(int number) { killAt = number; }
void failWrites(bool on) { failing = on; }

std::string dump(const std::string& path) {
    if (!installed) throw std::logic_error("the write counter is not in place");
    if (!std::filesystem::exists(path)) return "";
    sqlite3* database = nullptr;
    std::string rows;
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, real->zName) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        // quote() writes text as 'it''s' and integers bare, which is the form that dumpOf()
        // builds. If the statement cannot be prepared, for instance without the table, select
        // stays null, the loop does not run and the result is empty.
        sqlite3_prepare_v2(database, "SELECT key, quote(value) FROM kv ORDER BY key", -1, &select, nullptr);
        while (sqlite3_step(select) == SQLITE_ROW) {
            rows += reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            rows += '=';
            rows += reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            rows += '\n';
        }
        sqlite3_finalize(select);
    }
    // Also needed after a failed open, since SQLite usually hands out a handle even then.
    sqlite3_close(database);
    return rows;
}

std::string dumpOf(const engine::Store& store) {
    std::string rows;
    // Nothing is sorted here; the rows come in the order in which values() yields them.
    for (const auto& [key, value] : store.values()) {
        rows += key + '=';
        if (const auto* text = std::get_if<std::string>(&value)) {
            std::string quoted = "'";
            for (const char each : *text) quoted += each == '\'' ? "''" : std::string(1, each);
            rows += quoted + '\'';
        } else {
            rows += std::to_string(std::get<std::int64_t>(value));
        }
        rows += '\n';
    }
    return rows;
}

}  // namespace saveFaults
