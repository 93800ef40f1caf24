#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

/// Starts programs, and tests of this one, as new processes. A test that needs a process of its own must not
/// fork: a forked child has a copy of every lock, the allocator's among them, that the test's other threads
/// (servers, transfers, picture decoders) held at that instant, and none of the threads that would let them
/// go.
namespace spawned {

/// Names and values that are added to the environment of the new process.
using Settings = std::vector<std::pair<std::string, std::string>>;
enum class Output { Shown, Hidden };
/// File descriptors of this process that the new one gets under other numbers: ours, then theirs.
using HandedOver = std::vector<std::pair<int, int>>;

/// The writable directory that a spawned game plays in, so that it can play on its parent's save.
constexpr char kWritableDir[] = "MOSSBELL_WRITABLE_DIR";

/// Starts the program, which is looked for on the PATH unless its name holds a slash.
pid_t spawnProgram(std::vector<std::string> arguments, const Settings& settings = {},
                   Output output = Output::Shown, const HandedOver& handedOver = {});
/// Starts one test of this program by its full name, "Suite.DISABLED_Name": disabled, it runs only when asked
/// for by name, and so only in the process that is started for it.
pid_t spawnTest(const std::string& test, const Settings& settings = {}, Output output = Output::Shown);
/// In a spawned test, the value of one of its settings; "" if it was not given.
std::string setting(const char* name);

}  // namespace spawned
