/*
 * Passes a downloaded archive through a file in the writable directory, reads the listed files out
 * of it into memory, tests them and stores them with a single call at the end. The archive file is
 * removed again whatever the outcome. A separate cleanup reads the list of packages and removes
 * what an interrupted run left behind. Both paths share the archive's name, which is how the
 * cleanup finds it.
 */
#include "Classes/common/Unpacking.h"

#include <filesystem>
#include <unordered_set>

#include "Classes/common/Common.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/Archive.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

using namespace engine;

namespace common {
namespace {

constexpr char kArchiveName[] = "data.zip";

// The added slashes make ".." count only as a whole part of the path: "a/../b" is searched as
// "/a/../b/" and refused, while "a..b" passes.
bool staysInside(const std::string& name) {
    return !name.starts_with('/') && ('/' + name + '/').find("/../") == name.npos;
}

bool isPicture(const std::string& name) {
    return name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg");
}

/// A picture that cannot be decoded would show as a hole wherever the cat appears.
bool decodes(const std::string& name, const std::string& bytes) {
    static Image decoded;  // one buffer for all, as the textures do
    // Only a DataError means a bad picture. Other exceptions go on to the caller.
    try {
        decoded.decode(bytes, name);
        return true;
    } catch (const DataError& error) {
        log("%s", error.what());
        return false;
    }
}

/// The names in a folder, as it was when it was looked at. A name in a folder below it may be there.
class FolderEntries {
public:
    explicit FolderEntries(const std::string& folder) {
        namespace fs = std::filesystem;
        std::error_code error;
        // The error code keeps a folder that cannot be read from throwing. An error at the start
        // or midway ends the loop and leaves `listed_` false.
        for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
             entry.increment(error)) {
            names_.insert(entry->path().filename().string());
        }
        listed_ = !error;
    }

    // Only a no is definite. The listing does not descend, so "cats/a.png" gets a yes unseen, and
    // so does every name when the listing failed.
    bool mayHold(const std::string& name) const {
        return !listed_ || name.find('/') != name.npos || names_.contains(name);
    }

private:
    std::unordered_set<std::string> names_;
    bool listed_ = false;
};

// Keeps all contents in memory until the loop is through, so a damaged last file returns before
// the first one has been written.
Unpacked extractAll(const Archive& archive, const DownloadPackage& package) {
    const std::string folder = package.at("zipDirectoryName").asString();
    std::vector<files::NewFile> extracted;
    for (const Value& listed : package.at("fileList").asVector()) {
        const std::string name = listed.asString();
        log("保存ファイル:%s", name.c_str());
        if (!staysInside(name)) {
            logError("%s: a package's file must lie in the writable directory", name.c_str());
            return Unpacked::Damaged;
        }
        ArchiveEntry entry = archive.read(folder + name);
        if (!entry) log("%s", entry.error.c_str());
        if (!entry || (isPicture(name) && !decodes(name, entry.bytes))) return Unpacked::Damaged;
        extracted.push_back({files::writablePath() + name, std::move(entry.bytes)});
    }
    return files::writeAll(extracted) ? Unpacked::Whole : Unpacked::NotStored;
}

}  // namespace

Unpacked unpackPackage(const DownloadPackage& package, std::string_view archiveBytes) {
    const std::string archive = files::writablePath() + kArchiveName;
    // The temporary Archive lives until the end of this statement, so it is gone before its file
    // is removed.
    const Unpacked result =
        files::write(archive, archiveBytes) ? extractAll(Archive(archive), package) : Unpacked::NotStored;
    files::remove(archive);
    return result;
}

void removeDownloadLeftovers() {
    const std::string& folder = files::writablePath();
    files::remove(folder + kArchiveName);
    files::remove(files::temporaryOf(folder + kArchiveName));
    // Mostly there is nothing to remove: a look at the folder spares a thousand calls that find no file.
    const FolderEntries entries(folder);
    for (const auto& [number, package] : readValueMap(Common::kPackageFile)) {
        // Asked before the loop, while the package's files are still untouched. Half-written files
        // are removed in either case, finished ones only when the package is not whole.
        const bool whole = Common::hasAllFilesOf(package.asMap());
        for (const Value& listed : package.asMap().at("fileList").asVector()) {
            const std::string name = listed.asString();
            if (const std::string temporary = files::temporaryOf(name); entries.mayHold(temporary))
                files::remove(folder + temporary);
            if (!whole && staysInside(name) && entries.mayHold(name)) files::remove(folder + name);
        }
    }
}

void removeLeftovers() {
    files::remove(files::temporaryOf(Common::screenShotPath()));
    removeDownloadLeftovers();
}

}  // namespace common
