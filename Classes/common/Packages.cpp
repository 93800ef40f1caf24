/*
 * Works out which picture packages still have to be downloaded. A package is due when a cat in its
 * id range is unlocked and a file on its list is not whole in the writable folder. One check
 * answers for a single cat, the other goes through the package list. Both look at the files
 * themselves, so no record of earlier downloads has to be kept in step.
 */
#include <algorithm>

#include "Classes/common/Common.h"
#include "Classes/common/SavedKeys.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

using namespace engine;

namespace common {
namespace {

/// The cats whose close-up pictures come in one package.
struct CatRange {
    int package;
    CharaId firstId, lastId;
    // Must match the package's "dlTiming" in the package list, which is how hasUnlockedCat() finds
    // the range.
    std::string_view timing;
};

constexpr CatRange kRanges[] = {
    {1, 11, 18, "STAGE2_11_18"},
    {2, 19, 20, "STAGE2_19_20"},
    {3, 21, 25, "STAGE3_21_25"},
    {4, 26, 30, "STAGE3_26_30"},
};

bool isUnlocked(CharaId id) { return saved::kCharacterOpenTime.get(id) > 0; }

bool hasUnlockedCat(std::string_view timing) {
    const auto range = std::ranges::find(kRanges, timing, &CatRange::timing);
    // A timing without a range here counts as not needed, so its package is not reported.
    if (range == std::end(kRanges)) return false;
    for (CharaId id = range->firstId; id <= range->lastId; ++id) {
        if (isUnlocked(id)) return true;
    }
    return false;
}

}  // namespace

DownloadPackage Common::getDownloadPackage(int package) {
    return readValueMap(kPackageFile).at(package).asMap();
}

bool Common::zipFileDataExists(int package) { return hasAllFilesOf(getDownloadPackage(package)); }

bool Common::hasAllFilesOf(const DownloadPackage& package) {
    const ValueVector names = package.at("fileList").asVector();
    // A file cut or overwritten since it was unpacked counts as missing, so that the package is fetched
    // again.
    return std::ranges::all_of(
        names, [](const Value& name) { return Image::isWhole(files::writablePath() + name.asString()); });
}

std::vector<int> Common::checkDownloadFile(CharaId id) {
    for (const CatRange& range : kRanges) {
        // The ranges don't overlap, so a cat needs one package at most: id 20 leads to package 2.
        // Ids outside 11 to 30 need none.
        const bool needed = id >= range.firstId && id <= range.lastId && isUnlocked(id);
        if (needed && !zipFileDataExists(range.package)) return {range.package};
    }
    return {};
}

std::vector<int> Common::checkDownloadFile() {
    const ValueMap packages = readValueMap(kPackageFile);
    std::vector<int> missing;
    // Packages are looked up by number from 1, with the size of the list as the highest number
    // tried.
    for (int number = 1; number <= static_cast<int>(packages.size()); ++number) {
        const Value* package = packages.find(number);
        const bool needed = package && hasUnlockedCat(package->asMap().at("dlTiming").asString());
        if (needed && !zipFileDataExists(number)) missing.push_back(number);
    }
    if (!missing.empty()) log("必须要下载%zu", missing.size());
    return missing;
}

}  // namespace common
