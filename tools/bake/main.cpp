/*
 * Chooses between two commands by the arguments. If there are at least two and the first is a
 * folder with "art" in it, that content is baked into the second; otherwise a preview is drawn or
 * the usage printed. Both commands fill a `Plan` through `planContent` first, and exceptions that
 * escape them end in `main` as one line and exit code 1.
 */
#include <filesystem>
#include <iostream>

#include "tools/bake/Bake.h"
#include "tools/bake/Content.h"
#include "tools/bake/Preview.h"

namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

// Previews draw from the nearest content folder, at or above the working directory.
std::string nearestContent() {
    // Stops at the root, whose relative path is empty. The fallback below is then relative to the
    // working directory.
    for (fs::path folder = fs::current_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "content/art")) return folder / "content";
    }
    return "content";
}

int bakeContent(const Arguments& arguments) {
    bake::Options options{arguments[1], arguments[1] + "/bake-cache", {}};
    for (size_t i = 2; i < arguments.size(); i += 2) {
        // Options come in pairs of a name and a folder; this check keeps `arguments[i + 1]` in
        // range.
        if (i + 1 == arguments.size()) throw bake::Error(arguments[i] + " needs a folder");
        if (arguments[i] == "--cache") {
            options.cacheFolder = arguments[i + 1];
        } else if (arguments[i] == "--code") {
            options.codeFolders.push_back(arguments[i + 1]);
        } else {
            throw bake::Error("unknown option " + arguments[i]);
        }
    }
    bake::Plan plan(arguments[0]);
    bake::planContent(plan);
    const bake::Report report = bake::bakePlan(plan, options);
    for (const std::string& error : report.errors) std::cerr << "error: " << error << '\n';
    std::cout << "Baked " << report.files << " files, of which " << report.written << " changed\n";
    return report.errors.empty() ? 0 : 1;
}

int preview(const Arguments& arguments) {
    bake::Plan plan(nearestContent());
    bake::planContent(plan);
    bake::planPreview(plan);
    // The plan is made before this check because the usage lists its previews. The size is tested
    // first, since `arguments` may be empty.
    if (arguments.size() < 2 || !plan.previews().contains(arguments[0])) {
        std::cerr << "usage: mossbell_bake CONTENT OUT [--cache FOLDER] [--code FOLDER]...\n";
        for (const auto& [name, command] : plan.previews()) {
            std::cerr << "       mossbell_bake " << name << " OUT.png " << command.usage << '\n';
        }
        return 2;
    }
    // Mistakes in the plan do not stop a preview, whereas `bakeContent` returns 1 if its report
    // has errors.
    for (const std::string& error : plan.errors()) std::cerr << "warning: " << error << '\n';
    bake::writePreview(plan, arguments[0], arguments[1], {arguments.begin() + 2, arguments.end()});
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Arguments arguments(argv + 1, argv + argc);
        const bool baking = arguments.size() >= 2 && fs::is_directory(arguments[0] + "/art");
        return baking ? bakeContent(arguments) : preview(arguments);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
