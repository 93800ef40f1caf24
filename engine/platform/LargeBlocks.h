#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace engine {

/// Memory for pictures: blocks of a few megabytes, each mapped on its own and given back to the system when
/// freed, in the system's huge pages where it has them. A fresh page of 4 KiB costs more to bring in than its
/// pixels cost to fill: a picture of 10 MB means 2,560 page faults, where huge pages need five. Smaller
/// blocks come from the heap, which uses them again, but the memory of one can also be brought in ahead, on
/// another thread.
namespace largeBlocks {

/// Below this a block is not worth a mapping of its own, unless it was prepared.
constexpr std::size_t kLeast = 2 * 1024 * 1024;
/// Below this a block is not worth preparing.
constexpr std::size_t kLeastPrepared = 256 * 1024;

/// Memory for `bytes`, from the heap below `kLeast`, else zero-filled; null when there is none.
void* take(std::size_t bytes);
/// Gives back a block of `take` with the size that it was taken for.
void give(void* block, std::size_t bytes);

/// Has SDL take its large blocks, such as the pixels of its software textures, from here too. Blocks that SDL
/// had before are still freed as they were.
void serveSdl();
/// On any thread: maps and brings in a block of at least `bytes`, which the next of SDL's requests that it
/// fits closely takes instead of fresh memory. A worker that decoded a picture prepares the memory of its
/// texture, and the main thread, which makes the texture, finds it ready.
void prepareForSdl(std::size_t bytes);
/// Gives back the prepared blocks that nothing took.
void dropPrepared();

}  // namespace largeBlocks

/// For containers of pixels.
template <class T>
struct LargeBlockAllocator {
    using value_type = T;

    LargeBlockAllocator() = default;
    template <class U>
    LargeBlockAllocator(const LargeBlockAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) {
        if (count > std::allocator_traits<LargeBlockAllocator>::max_size(*this))
            throw std::bad_array_new_length();
        void* block = largeBlocks::take(count * sizeof(T));
        if (!block) throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    void deallocate(T* block, std::size_t count) { largeBlocks::give(block, count * sizeof(T)); }

    friend bool operator==(const LargeBlockAllocator&, const LargeBlockAllocator&) { return true; }
};

}  // namespace engine
