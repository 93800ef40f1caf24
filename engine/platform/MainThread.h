#pragma once

#include <functional>

namespace engine {

/// Queues a task for the main thread's next frame. Safe on any thread.
void postToMainThread(std::function<void()> task);
std::size_t countMainThreadTasks();

/// Runs that many of the oldest tasks, in order. Those posted meanwhile wait for the next call.
void runMainThreadTasks(std::size_t count = countMainThreadTasks());
void dropMainThreadTasks();

}  // namespace engine
