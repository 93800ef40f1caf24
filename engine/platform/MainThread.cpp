#include "engine/platform/MainThread.h"

#include <deque>
#include <mutex>

#include "engine/storage/Store.h"

namespace engine {
namespace {

using Task = std::function<void()>;

std::mutex mutex;
std::deque<Task> tasks;

Task takeTask() {
    const std::lock_guard lock(mutex);
    if (tasks.empty()) return {};
    Task task = std::move(tasks.front());
    tasks.pop_front();
    return task;
}

}  // namespace

void postToMainThread(Task task) {
    const std::lock_guard lock(mutex);
    tasks.push_back(std::move(task));
}

std::size_t countMainThreadTasks() {
    const std::lock_guard lock(mutex);
    return tasks.size();
}

// Tasks are taken one at a time, so one that throws or drops the queue leaves it in order. Each is an input
// of its own.
void runMainThreadTasks(std::size_t count) {
    for (; count > 0; --count) {
        if (const Task task = takeTask()) StoreInput::handle(task);
    }
}

void dropMainThreadTasks() {
    std::deque<Task> dropped;  // destroyed after the lock is released
    const std::lock_guard lock(mutex);
    dropped.swap(tasks);
}

}  // namespace engine
