/*
 * Gives each test a fresh directory and collects logged errors until the test takes them. The log
 * listener and the main thread's tasks are global, so the constructor and destructor set them up
 * and clear them around every test.
 */
#include "tests/engine/Sandbox.h"

#include <filesystem>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/storage/Files.h"

using namespace engine;
using namespace std::chrono_literals;

Sandbox::Sandbox() : root_(testing::TempDir() + "mossbell-XXXXXX") {
    // `mkdtemp` replaces the X's in `root_` itself, so the roots can be set only afterwards.
    if (!mkdtemp(root_.data())) throw std::runtime_error("cannot make " + root_);
    files::setRoots(root_ + "/assets", root_ + "/writable");
    setLogListener([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors_.emplace_back(line);
    });
}

Sandbox::~Sandbox() {
    EXPECT_THAT(errors_, testing::IsEmpty());
    // The listener holds `this`, so it must go before the object does.
    setLogListener({});
    dropMainThreadTasks();
    std::filesystem::remove_all(root_);
}

void Sandbox::putAsset(const std::string& name, std::string_view bytes) {
    files::write(root_ + "/assets/" + name, bytes);
}

void Sandbox::runUntil(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + 30s;
    // Tasks run once before the first check, so a condition that they fulfil needs no sleep.
    for (runMainThreadTasks(); !condition(); runMainThreadTasks()) {
        if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error("waited in vain");
        std::this_thread::sleep_for(1ms);
    }
}
