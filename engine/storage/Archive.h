#pragma once

#include <string>

namespace engine {

/// One file taken out of a zip archive.
struct ArchiveEntry {
    enum class Status { Found, MissingEntry, BadArchive };

    Status status = Status::BadArchive;
    std::string bytes;
    std::string error;  ///< Names the archive and the entry; empty when found.

    explicit operator bool() const { return status == Status::Found; }
};

/// Unpacks an entry into memory and checks its checksum. An archive that is missing or damaged, or an
/// entry of more than 64 MiB, gives `BadArchive`.
ArchiveEntry readArchiveEntry(const std::string& archiveName, const std::string& entryName);

}  // namespace engine
