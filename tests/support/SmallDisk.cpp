/*
 * Mounts a tmpfs of a chosen size over a directory and uses it up with one filler file. The
 * constructor first moves the calling thread into its own mount namespace and then mounts, the
 * destructor detaches the mount, and makeRoom deletes the filler so that fill can start over. A
 * failed step ends in a std::system_error.
 */
#include "tests/support/SmallDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace support {
namespace {

void check(bool done, const char* what) {
    if (!done) throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

SmallDisk::SmallDisk(std::string directory, std::size_t bytes)
    : directory_(std::move(directory)), filler_(directory_ + "/filler") {
    // Has to come first, so that the two mount calls below change the new namespace alone.
    check(unshare(CLONE_NEWNS) == 0, "unshare");
    // Otherwise the mount would show in the namespace that the process came from.
    check(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0, "mount --make-rprivate /");
    const std::string options = "size=" + std::to_string(bytes);
    check(mount("tmpfs", directory_.c_str(), "tmpfs", 0, options.c_str()) == 0, "mount tmpfs");
}

// MNT_DETACH takes the mount away at once even while a file on it is still open, where a plain
// unmount would fail as busy.
SmallDisk::~SmallDisk() { umount2(directory_.c_str(), MNT_DETACH); }

void SmallDisk::fill(std::size_t leaving) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(filler_.c_str(), "ab"),
                                                               std::fclose);
    check(file != nullptr, "fopen");
    if (leaving > 0) {
        struct statvfs disk {};
        check(statvfs(directory_.c_str(), &disk) == 0, "statvfs");
        const auto free = static_cast<off_t>(disk.f_bavail * disk.f_frsize);
        check(posix_fallocate(fileno(file.get()), 0, free - static_cast<off_t>(leaving)) == 0, "fallocate");
        return;
    }
    // Unbuffered, a write that finds no room comes up short at once instead of failing at some
    // later flush.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    // Down to single bytes, so that not even the end of a page is left.
    for (std::size_t block = 1 << 16; block > 0; block /= 2) {
        const std::vector<char> bytes(block, 'x');
        while (std::fwrite(bytes.data(), 1, block, file.get()) == block) {
        }
        // The failed write left the stream's error flag set; it is cleared before half the size is
        // tried, from 65536 bytes down to 1.
        std::clearerr(file.get());
    }
}

void SmallDisk::makeRoom() { std::filesystem::remove(filler_); }

}  // namespace support
