#pragma once

#include <functional>
#include <future>

namespace engine {

/// A lasting pool of threads for work that touches nothing of the game, such as decoding pictures. The
/// threads are started once, so that their stacks and heaps serve every frame rather than a frame each.
namespace workers {

/// Runs `job` on a worker; the future tells when it is done, and rethrows what it threw.
std::future<void> run(std::function<void()> job);
/// How many jobs run at once.
std::size_t count();

}  // namespace workers
}  // namespace engine
