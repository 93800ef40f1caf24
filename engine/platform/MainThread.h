#pragma once

#include <functional>

namespace engine {

/// Queues a task for the main thread's next frame. Safe on any thread.
void postToMainThread(std::function<void()> task);
/// Runs the queued tasks in order. Those posted meanwhile wait for the next call.
void runMainThreadTasks();
void dropMainThreadTasks();

}  // namespace engine
