#include "Classes/common/Unpacking.h"

#include "engine/base/Log.h"
#include "engine/storage/Archive.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace common {
namespace {

bool staysInside(const std::string& name) {
    return !name.starts_with('/') && ('/' + name + '/').find("/../") == name.npos;
}

bool extractAll(const Archive& archive, const DownloadPackage& package) {
    const std::string folder = package.at("zipDirectoryName").asString();
    std::vector<files::NewFile> extracted;
    for (const Value& listed : package.at("fileList").asVector()) {
        const std::string name = listed.asString();
        log("保存ファイル:%s", name.c_str());
        if (!staysInside(name)) {
            logError("%s: a package's file must lie in the writable directory", name.c_str());
            return false;
        }
        ArchiveEntry entry = archive.read(folder + name);
        if (!entry) {
            log("%s", entry.error.c_str());
            return false;
        }
        extracted.push_back({files::writablePath() + name, std::move(entry.bytes)});
    }
    return files::writeAll(extracted);
}

}  // namespace

bool unpackPackage(const DownloadPackage& package, std::string_view archiveBytes) {
    const std::string archive = files::writablePath() + "data.zip";
    const bool unpacked = files::write(archive, archiveBytes) && extractAll(Archive(archive), package);
    files::remove(archive);
    return unpacked;
}

}  // namespace common
