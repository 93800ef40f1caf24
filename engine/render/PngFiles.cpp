#include "engine/render/PngFiles.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/render/Texture.h"

namespace engine::pngFiles {
namespace {

using Callback = std::function<void(bool saved)>;

struct Job {
    std::string path;
    Image picture;
    Callback done;
};

/// One thread at a time, which ends when there is nothing left to write: the game writes seldom.
class Writer {
public:
    ~Writer() {
        if (thread_.joinable()) thread_.join();
    }

    void add(Job job) {
        const std::lock_guard lock(mutex_);
        ++files_[job.path].writes;
        jobs_.push_back(std::move(job));
        if (running_) return;
        // A thread that has said it is done has only to return.
        if (thread_.joinable()) thread_.join();
        try {
            thread_ = std::thread(&Writer::run, this);
        } catch (const std::system_error& error) {
            // Out of threads: the write fails as one to a full disk does, and no one waits for a writer.
            return failAlone(error);
        }
        running_ = true;
    }

    void whenWritten(const std::string& path, Callback then) {
        std::unique_lock lock(mutex_);
        FileState& file = files_[path];
        if (file.writes > 0) return file.waiting.push_back(std::move(then));
        const bool saved = file.lastSaved;
        lock.unlock();
        then(saved);
    }

    void finish() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return !running_; });
    }

private:
    /// Kept here rather than on the main thread, so that it stays true when a new run drops the callbacks.
    struct FileState {
        int writes = 0;
        bool lastSaved = true;
        std::vector<Callback> waiting;
    };

    void run() {
        std::unique_lock lock(mutex_);
        while (!jobs_.empty()) {
            auto job = std::make_shared<Job>(std::move(jobs_.front()));
            jobs_.pop_front();
            lock.unlock();
            const bool saved = write(*job);
            const std::string path = job->path;
            // Handed over whole: what the callback holds must be let go of on the main thread.
            postToMainThread([job = std::move(job), saved] {
                if (saved) textures::adopt(job->path, std::move(job->picture));
                job->done(saved);
            });
            lock.lock();
            finishWrite(path, saved);
        }
        running_ = false;
        idle_.notify_all();
    }

    static bool write(const Job& job) {
        try {
            return job.picture.savePng(job.path);
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

    /// Fails the one job that is queued when no thread is running, its callbacks coming as a written one's.
    void failAlone(const std::system_error& error) {
        Job job = std::move(jobs_.back());
        jobs_.pop_back();
        logError("%s: cannot be written: no thread to write it: %s", job.path.c_str(), error.what());
        postToMainThread([done = std::move(job.done)] { done(false); });
        finishWrite(job.path, false);
    }

    /// The waiting callbacks come after the write's own.
    void finishWrite(const std::string& path, bool saved) {
        FileState& file = files_[path];
        file.lastSaved = saved;
        if (--file.writes > 0) return;
        for (Callback& then : std::exchange(file.waiting, {}))
            postToMainThread(std::bind_front(std::move(then), saved));
    }

    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::unordered_map<std::string, FileState> files_;
    bool running_ = false;
    std::thread thread_;
};

Writer& writer() {
    static Writer writer;
    return writer;
}

}  // namespace

void save(std::string path, Image picture, Callback done) {
    writer().add({std::move(path), std::move(picture), std::move(done)});
}

void whenWritten(const std::string& path, Callback then) { writer().whenWritten(path, std::move(then)); }

void finish() { writer().finish(); }

}  // namespace engine::pngFiles
