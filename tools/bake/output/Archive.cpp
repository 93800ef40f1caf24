/*
 * Builds a zip archive in memory with libzip and gives back its bytes. The files go in by the
 * order of the map, uncompressed and with one fixed date, so equal input gives equal bytes.
 */
#include "tools/bake/output/Archive.h"

#include <zip.h>

#include <ctime>
#include <memory>

#include "tools/bake/base/Error.h"

namespace bake {

namespace {

// A zip file holds local time, so this gives the same bytes in every time zone.
time_t fixedDate() {
    std::tm noon{};
    // Years count from 1900 and months from 0, so this is noon on 1 January 2000.
    noon.tm_year = 100;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    return std::mktime(&noon);
}

[[noreturn]] void giveUp(zip_t* archive) {
    // The text belongs to the archive, so it is copied before the archive is discarded.
    const std::string reason = zip_strerror(archive);
    zip_discard(archive);
    throw Error(reason);
}

}  // namespace

Bytes encodeZip(const FileSet& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    if (!archive) throw Error("cannot start an archive");
    // The archive owns one reference to the buffer and drops it on closing. This second one, which
    // `buffer` releases, keeps the bytes readable afterwards.
    zip_source_keep(buffer.get());
    for (const auto& [name, bytes] : files) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            giveUp(archive);
        }
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        zip_file_set_mtime(archive, index, fixedDate(), 0);
    }
    // The contents are read only now, so `files` must stay alive until here.
    if (zip_close(archive) != 0) giveUp(archive);

    zip_stat_t stat;
    zip_source_stat(buffer.get(), &stat);
    Bytes bytes(stat.size, '\0');
    zip_source_open(buffer.get());
    zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    return bytes;
}

}  // namespace bake
