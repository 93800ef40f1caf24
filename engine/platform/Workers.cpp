#include "engine/platform/Workers.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace engine::workers {
namespace {

/// More would add memory and little speed: a phone has four fast cores at best.
constexpr unsigned kMostThreads = 4;

class Pool {
public:
    Pool() {
        const unsigned wanted = std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1;
        threads_.reserve(wanted);
        try {
            for (unsigned i = 0; i < wanted; ++i) threads_.emplace_back([this] { work(); });
        } catch (const std::system_error& error) {
            // Those that started are ended here: left running, they would end the process.
            stop();
            throw std::system_error(error.code(), "the workers cannot start");
        }
    }

    ~Pool() { stop(); }

    std::future<void> run(std::function<void()> job) {
        std::packaged_task<void()> task(std::move(job));
        std::future<void> done = task.get_future();
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(task));
        }
        wake_.notify_one();
        return done;
    }

    std::size_t size() const { return threads_.size(); }

private:
    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    void work() {
        for (;;) {
            std::packaged_task<void()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (queue_.empty()) break;
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            task();
        }
        // SDL keeps a thread's last error in memory that it lets go of by itself only in threads of its own.
        SDL_TLSCleanup();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

Pool& pool() {
    static Pool pool;
    return pool;
}

}  // namespace

std::future<void> run(std::function<void()> job) { return pool().run(std::move(job)); }

std::size_t count() { return pool().size(); }

}  // namespace engine::workers
