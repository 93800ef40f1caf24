#include "engine/platform/LargeBlocks.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace engine::largeBlocks {
namespace {

constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;

std::uintptr_t roundUp(std::uintptr_t value, std::uintptr_t unit) { return (value + unit - 1) / unit * unit; }

std::uintptr_t pageSize() {
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    return page;
}

std::size_t lengthOf(std::size_t bytes) { return roundUp(bytes, pageSize()); }

/// A mapping of its own. One that can hold a huge page starts on a huge page's boundary, so that every whole
/// huge page in it can be one.
void* map(std::size_t bytes) {
    const std::size_t length = lengthOf(bytes);
    const std::size_t span = length < kHugePage ? length : length + kHugePage;
    void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    if (span == length) return mapped;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t block = roundUp(start, kHugePage);
    if (block > start) munmap(mapped, block - start);
    munmap(reinterpret_cast<void*>(block + length), start + span - block - length);
    // Where the system has no huge pages for the process, the block simply has small ones.
    madvise(reinterpret_cast<void*>(block), length, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(block);
}

void unmap(void* block, std::size_t bytes) { munmap(block, lengthOf(bytes)); }

/// Has the system bring in every page now, as writing it would.
void bringIn(void* block, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    if (madvise(block, lengthOf(bytes), MADV_POPULATE_WRITE) == 0) return;
#endif
    auto* bytesOf = static_cast<volatile char*>(block);  // before Linux 5.14
    for (std::size_t at = 0; at < bytes; at += pageSize()) bytesOf[at] = 0;
}

// SDL frees without a size, so its large blocks keep theirs in front of them. They start this far into a
// page, which few blocks of the heap do; the set tells those few apart.
constexpr std::size_t kSdlHeader = 64;
/// How much larger than a request a prepared block may be and still be taken for it.
constexpr std::size_t kLooseFit = 16 * 1024;

struct Mapping {
    char* start = nullptr;
    std::size_t bytes = 0;
};

std::mutex mutex;
std::unordered_set<void*> sdlBlocks;
std::vector<Mapping> prepared;

bool isSdlBlock(void* pointer) {
    if ((reinterpret_cast<std::uintptr_t>(pointer) & (pageSize() - 1)) != kSdlHeader) return false;
    const std::lock_guard lock(mutex);
    return sdlBlocks.contains(pointer);
}

char* mappingOf(void* pointer) { return static_cast<char*>(pointer) - kSdlHeader; }

std::size_t sdlSizeOf(void* pointer) {
    std::size_t size = 0;
    std::memcpy(&size, mappingOf(pointer), sizeof size);
    return size;
}

/// The prepared block that fits `bytes` most closely, if any.
Mapping preparedFor(std::size_t bytes) {
    const std::lock_guard lock(mutex);
    const auto fits = [bytes](const Mapping& mapping) {
        return mapping.bytes >= bytes && mapping.bytes - bytes <= kLooseFit;
    };
    auto best = prepared.end();
    for (auto at = prepared.begin(); at != prepared.end(); ++at) {
        if (fits(*at) && (best == prepared.end() || at->bytes < best->bytes)) best = at;
    }
    if (best == prepared.end()) return {};
    const Mapping taken = *best;
    prepared.erase(best);
    return taken;
}

void* sdlMalloc(std::size_t size) {
    Mapping mapping = size < kLeastPrepared ? Mapping{} : preparedFor(size + kSdlHeader);
    // Blocks that come and go with every frame, such as the ones that the software renderer scales
    // through, are used again from the heap.
    if (!mapping.start && size < kLeast) return std::malloc(size);
    if (!mapping.start) mapping = {static_cast<char*>(map(size + kSdlHeader)), size + kSdlHeader};
    if (!mapping.start) return nullptr;
    const std::size_t bytes = mapping.bytes - kSdlHeader;
    std::memcpy(mapping.start, &bytes, sizeof bytes);
    void* pointer = mapping.start + kSdlHeader;
    try {
        const std::lock_guard lock(mutex);
        sdlBlocks.insert(pointer);
    } catch (const std::bad_alloc&) {
        unmap(mapping.start, mapping.bytes);
        return nullptr;
    }
    return pointer;
}

void* sdlCalloc(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    void* block = count * size < kLeastPrepared ? nullptr : sdlMalloc(count * size);
    if (!block) return std::calloc(count, size);
    // A prepared block has been written.
    std::memset(block, 0, count * size);
    return block;
}

void sdlFree(void* pointer) {
    if (!isSdlBlock(pointer)) return std::free(pointer);
    {
        const std::lock_guard lock(mutex);
        sdlBlocks.erase(pointer);
    }
    unmap(mappingOf(pointer), sdlSizeOf(pointer) + kSdlHeader);
}

void* sdlRealloc(void* pointer, std::size_t size) {
    if (!pointer) return sdlMalloc(size);
    const bool large = isSdlBlock(pointer);
    if (!large && size < kLeastPrepared) return std::realloc(pointer, size);
    const std::size_t had = large ? sdlSizeOf(pointer) : malloc_usable_size(pointer);
    void* moved = sdlMalloc(size);
    if (!moved) return nullptr;
    std::memcpy(moved, pointer, std::min(had, size));
    sdlFree(pointer);
    return moved;
}

}  // namespace

void* take(std::size_t bytes) { return bytes < kLeast ? std::malloc(bytes) : map(bytes); }

void give(void* block, std::size_t bytes) {
    if (bytes < kLeast) return std::free(block);
    unmap(block, bytes);
}

void serveSdl() {
    static std::once_flag served;
    std::call_once(served, [] { SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, sdlFree); });
}

void prepareForSdl(std::size_t bytes) {
    if (bytes < kLeastPrepared) return;
    const std::size_t length = lengthOf(bytes + kSdlHeader);
    char* start = static_cast<char*>(map(length));
    if (!start) return;
    bringIn(start, length);
    try {
        const std::lock_guard lock(mutex);
        prepared.push_back({start, length});
    } catch (const std::bad_alloc&) {
        unmap(start, length);
    }
}

void dropPrepared() {
    std::vector<Mapping> left;
    {
        const std::lock_guard lock(mutex);
        left.swap(prepared);
    }
    for (const Mapping& mapping : left) unmap(mapping.start, mapping.bytes);
}

}  // namespace engine::largeBlocks
