/*
 * Sorts the close-up pictures by cat id: ids inside a package's range go into that package's zip,
 * the others into the assets folder. Each packed name is also remembered, so table() has to be
 * called after the last addCloseUp to list them all.
 */
#include "tools/bake/world/Downloads.h"

namespace bake {

namespace {

struct Package {
    int no;
    int firstCat, lastCat;
    const char* timing;

    std::string name() const { return "package" + std::to_string(no); }
};

// Both ends of a range belong to it: cat 20 goes to package 2, cat 21 to package 3.
constexpr Package kPackages[]{{1, 11, 18, "STAGE2_11_18"},
                              {2, 19, 20, "STAGE2_19_20"},
                              {3, 21, 25, "STAGE3_21_25"},
                              {4, 26, 30, "STAGE3_26_30"}};

}  // namespace

void Downloads::addCloseUp(Plan& plan, int cat, const std::string& name, const Json& recipe) {
    std::string folder = kCloseUpFolder;
    for (const Package& package : kPackages) {
        if (cat < package.firstCat || cat > package.lastCat) continue;
        folder = "packages/" + package.name() + ".zip/" + package.name() + "/";
        files_[package.no].push_back(name);
    }
    plan.addPicture(folder + name, recipe);
}

Json Downloads::table() const {
    Json table;
    for (const Package& package : kPackages) {
        // A package that got no picture still has its entry, with an empty file list.
        table[std::to_string(package.no)] = {
            {"url", MOSSBELL_PACKAGE_URL "/" + package.name() + ".zip"},
            {"zipDirectoryName", package.name() + "/"},
            {"fileList", files_.contains(package.no) ? Json(files_.at(package.no)) : Json::array()},
            {"dlTiming", package.timing}};
    }
    return table;
}

}  // namespace bake
