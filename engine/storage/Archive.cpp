/*
 * Opens a zip archive once and unpacks single entries into memory, block by block. A failed lookup
 * or read comes back as a status with a message, without the bytes read so far.
 */
#include "engine/storage/Archive.h"

#include <zip.h>

#include "engine/storage/Files.h"

namespace engine {

// name_ is declared before zip_, so it is already set when resolve needs it. A failed open leaves
// zip_ null, which read reports.
Archive::Archive(std::string name)
    : name_(std::move(name)),
      zip_(zip_open(files::resolve(name_).c_str(), ZIP_RDONLY, nullptr), zip_discard) {}

ArchiveEntry Archive::read(const std::string& entryName) const {
    using Status = ArchiveEntry::Status;
    constexpr std::size_t kMaxBytes = 64 << 20;
    const auto failure = [&](Status status, const char* reason) {
        return ArchiveEntry{status, {}, name_ + ": " + entryName + ": " + reason};
    };

    if (!zip_) return failure(Status::BadArchive, "the archive is missing or damaged");
    const zip_int64_t index = zip_name_locate(zip_.get(), entryName.c_str(), 0);
    if (index < 0) return failure(Status::MissingEntry, "no such entry");
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip_.get(), index, 0),
                                                                  zip_fclose);
    if (!file) return failure(Status::BadArchive, zip_strerror(zip_.get()));

    // The size that the archive declares is not trusted, and the checksum is only tested at the end.
    std::string bytes;
    char block[1 << 16];
    while (const zip_int64_t count = zip_fread(file.get(), block, sizeof block)) {
        // libzip gives a checksum mismatch as a negative count once the data ends. The test must
        // come before append, which would take that count as a huge size.
        if (count < 0) return failure(Status::BadArchive, zip_file_strerror(file.get()));
        bytes.append(block, count);
        if (bytes.size() > kMaxBytes) return failure(Status::BadArchive, "too large");
    }
    return {Status::Found, std::move(bytes), {}};
}

}  // namespace engine
