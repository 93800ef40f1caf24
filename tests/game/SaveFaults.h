#pragma once

#include <string>

#include "engine/storage/Store.h"

/// Stands between SQLite and the disk: counts the writes of every database that the process opens, and kills
/// the process at a chosen one, or fails them as a full disk would. Until asked, it only counts.
namespace saveFaults {

/// How many times SQLite has written to a file since the last reset.
int writes();
void resetWrites();
/// Raises SIGKILL just before the write of that number, counted from the last reset; 0 never.
void killAtWrite(int number);
/// While set, every write fails with SQLITE_FULL and writes nothing.
void failWrites(bool failing);

/// Every row of the save's table, one "key=value" a line in the order of the keys, read through a connection
/// of its own; "" when there is no such file.
std::string dump(const std::string& path);
/// What the store holds in memory, in the same form.
std::string dumpOf(const engine::Store& store);

}  // namespace saveFaults
