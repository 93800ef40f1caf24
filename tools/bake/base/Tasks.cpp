/*
 * Runs queued work on a pool of threads, then condenses the failures into one line for each
 * distinct cause.
 */
#include "tools/bake/base/Tasks.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

namespace bake {

void Tasks::add(std::string source, std::string output, std::function<void()> work) {
    tasks_.push_back({std::move(source), std::move(output), std::move(work)});
}

void Tasks::run(std::set<std::string>& errors) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // `next++` hands each index to exactly one thread, so a task's `failure` needs no
            // lock.
            for (size_t index; (index = next++) < tasks_.size();) {
                try {
                    tasks_[index].work();
                } catch (const std::exception& error) {
                    tasks_[index].failure = error.what();
                }
            }
        });
    }
    // Destroying a `jthread` joins it, so every task has finished before the failures are read
    // below.
    workers.clear();

    // One mistake in a drawing spoils every picture of it: say it once.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> spoilt;
    for (const Task& task : tasks_) {
        if (!task.failure.empty()) spoilt[{task.source, task.failure}].push_back(task.output);
    }
    for (const auto& [cause, outputs] : spoilt) {
        // If one cause spoils the outputs a, b and c, the line says "a and 2 more".
        const std::string others =
            outputs.size() > 1 ? " and " + std::to_string(outputs.size() - 1) + " more" : "";
        errors.insert(cause.first + ": " + outputs.front() + others + ": " + cause.second);
    }
    tasks_.clear();
}

}  // namespace bake
