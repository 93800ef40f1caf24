/*
 * Starts child processes with posix_spawnp, building the argument list, the environment and the
 * descriptor changes beforehand. spawnTest goes through spawnProgram to run this same executable
 * with a filter for one test, and the child reads what it was given with setting.
 */
#include "tests/support/Spawned.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

extern char** environ;

namespace spawned {
namespace {

// The pointers lead into the strings themselves, so the vector must outlive the result and stay
// unchanged meanwhile. The null at the end is how the spawned program finds the end of the list.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> all;
    for (std::string& text : texts) all.push_back(text.data());
    all.push_back(nullptr);
    return all;
}

}  // namespace

pid_t spawnProgram(std::vector<std::string> arguments, const Settings& settings, Output output,
                   const HandedOver& handedOver) {
    std::vector<std::string> environment;
    // Ahead of this process's own, so that they are the ones that are found.
    for (const auto& [name, value] : settings) environment.push_back(name + "=" + value);
    for (char** each = environ; *each; ++each) environment.emplace_back(*each);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == Output::Hidden)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The child carries these out in the order added, so a pair whose second number is 1 replaces
    // even the hidden output.
    for (const auto& [ours, theirs] : handedOver) posix_spawn_file_actions_adddup2(&actions, ours, theirs);
    pid_t child = 0;
    // The error comes back as the return value, zero meaning success. Both temporary pointer lists
    // last until the call is over.
    const int failed = posix_spawnp(&child, arguments.front().c_str(), &actions, nullptr,
                                    pointers(arguments).data(), pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        std::string command;
        for (const std::string& word : arguments) command += (command.empty() ? "" : " ") + word;
        throw std::runtime_error("cannot start " + command);
    }
    return child;
}

pid_t spawnTest(const std::string& test, const Settings& settings, Output output) {
    return spawnProgram({"/proc/self/exe", "--gtest_filter=" + test, "--gtest_also_run_disabled_tests"},
                        settings, output);
}

std::string setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace spawned
