#include "engine/platform/LargeBlocks.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <numeric>
#include <thread>
#include <utility>
#include <vector>

using namespace engine;

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

std::uintptr_t pageSize() { return static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)); }

/// The pages that these bytes lie on, and how many of them the system has brought in.
std::pair<std::size_t, std::size_t> residentPages(const void* bytes, std::size_t size) {
    const auto start = reinterpret_cast<std::uintptr_t>(bytes) / pageSize() * pageSize();
    const std::size_t count =
        (reinterpret_cast<std::uintptr_t>(bytes) + size - start + pageSize() - 1) / pageSize();
    std::vector<unsigned char> resident(count);
    EXPECT_EQ(mincore(reinterpret_cast<void*>(start), count * pageSize(), resident.data()), 0);
    return {std::ranges::count_if(resident, [](unsigned char in) { return in & 1; }), count};
}

void fillCounting(std::uint32_t* words, std::size_t count) { std::iota(words, words + count, 0u); }

bool countsUp(const std::uint32_t* words, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (words[i] != i) return false;
    }
    return true;
}

}  // namespace

TEST(LargeBlocks, SdlKeepsWhatItWroteThroughEveryChangeOfSizeAndItsFreshBlocksAreZero) {
    largeBlocks::serveSdl();
    // From the heap to a mapping of its own, larger, smaller and back to the heap.
    auto* words = static_cast<std::uint32_t*>(SDL_malloc(1000 * 4));
    fillCounting(words, 1000);
    std::size_t kept = 1000;
    for (const std::size_t bytes : {3 * kMegabyte, 9 * kMegabyte, kMegabyte / 2, std::size_t{4000}}) {
        words = static_cast<std::uint32_t*>(SDL_realloc(words, bytes));
        ASSERT_NE(words, nullptr);
        kept = std::min(kept, bytes / 4);
        EXPECT_TRUE(countsUp(words, kept)) << bytes;
        fillCounting(words, bytes / 4);
        kept = bytes / 4;
    }
    SDL_free(words);

    for (const std::size_t bytes : {std::size_t{100}, kMegabyte, 5 * kMegabyte}) {
        auto* zeros = static_cast<unsigned char*>(SDL_calloc(bytes, 1));
        ASSERT_NE(zeros, nullptr);
        EXPECT_TRUE(std::all_of(zeros, zeros + bytes, [](unsigned char byte) { return byte == 0; })) << bytes;
        SDL_free(zeros);
    }
}

TEST(LargeBlocks, MemoryThatAnotherThreadPreparedIsThereForTheRequestThatItFits) {
    largeBlocks::serveSdl();
    constexpr std::size_t kBytes = 3 * kMegabyte + 12345;
    std::thread([] { largeBlocks::prepareForSdl(kBytes); }).join();
    // Much larger: fresh memory, which comes as it is written; SDL's blocks begin with their size, which
    // brings in their first page, a huge one where the system has them.
    void* other = SDL_malloc(2 * kBytes);
    const auto [otherResident, otherPages] = residentPages(other, 2 * kBytes);
    EXPECT_LT(otherResident, otherPages);
    void* fitting = SDL_malloc(kBytes);
    const auto [resident, pages] = residentPages(fitting, kBytes);
    EXPECT_EQ(resident, pages);
    SDL_free(fitting);
    SDL_free(other);

    largeBlocks::prepareForSdl(kBytes);
    largeBlocks::dropPrepared();
    void* fresh = SDL_malloc(kBytes);
    const auto [freshResident, freshPages] = residentPages(fresh, kBytes);
    EXPECT_LT(freshResident, freshPages);
    SDL_free(fresh);
}
