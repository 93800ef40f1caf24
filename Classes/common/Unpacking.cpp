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

bool extract(const std::string& archive, const std::string& folder, const std::string& name) {
    log("保存ファイル:%s", name.c_str());
    if (!staysInside(name)) {
        logError("%s: a package's file must lie in the writable directory", name.c_str());
        return false;
    }
    const ArchiveEntry entry = readArchiveEntry(archive, folder + name);
    if (!entry) log("%s", entry.error.c_str());
    return entry && files::write(files::writablePath() + name, entry.bytes);
}

bool extractAll(const std::string& archive, const ValueMap& package) {
    const std::string folder = package.at("zipDirectoryName").asString();
    std::vector<std::string> written;
    for (const Value& name : package.at("fileList").asVector()) {
        if (!extract(archive, folder, name.asString())) {
            for (const std::string& path : written) files::remove(path);
            return false;
        }
        written.push_back(files::writablePath() + name.asString());
    }
    return true;
}

}  // namespace

bool unpackPackage(const ValueMap& package, std::string_view archiveBytes) {
    const std::string archive = files::writablePath() + "data.zip";
    const bool unpacked = files::write(archive, archiveBytes) && extractAll(archive, package);
    files::remove(archive);
    return unpacked;
}

}  // namespace common
