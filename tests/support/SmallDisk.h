#pragma once

#include <string>

namespace support {

/// A real tmpfs of that many bytes mounted on a directory, in a mount namespace of the process's own, so that
/// a test can fill a disk and make room again. Needs root. A thread that was started before it still sees
/// what lies beneath the directory, which is why each test runs in a process of its own.
class SmallDisk {
public:
    SmallDisk(std::string directory, std::size_t bytes);
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk();

    /// Writes a file until there is no room left for another byte, or only that many bytes.
    void fill(std::size_t leaving = 0);
    /// Removes that file.
    void makeRoom();

private:
    std::string directory_;
    std::string filler_;
};

}  // namespace support
