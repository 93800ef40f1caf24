#pragma once

#include <memory>
#include <string>

struct zip;

namespace engine {

/// One file taken out of a zip archive.
struct ArchiveEntry {
    enum class Status { Found, MissingEntry, BadArchive };

    Status status = Status::BadArchive;
    std::string bytes;
    std::string error;  ///< Names the archive and the entry; empty when found.

    explicit operator bool() const { return status == Status::Found; }
};

/// A zip archive, open for reading.
class Archive {
public:
    explicit Archive(std::string name);

    /// Unpacks an entry into memory and checks its checksum. An archive that is missing or damaged, or an
    /// entry of more than 64 MiB, gives `BadArchive`.
    ArchiveEntry read(const std::string& entryName) const;

private:
    std::string name_;
    std::unique_ptr<zip, void (*)(zip*)> zip_;
};

}  // namespace engine
