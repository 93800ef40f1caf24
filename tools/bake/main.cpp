#include <filesystem>
#include <iostream>

#include "tools/bake/Content.h"
#include "tools/bake/Preview.h"

namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

// Previews draw from the nearest content folder, at or above the working directory.
std::string nearestContent() {
    for (fs::path folder = fs::current_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "content/art")) return folder / "content";
    }
    return "content";
}

int preview(const Arguments& arguments) {
    bake::Plan plan(nearestContent());
    bake::planContent(plan);
    bake::planPreview(plan);
    if (arguments.size() < 2 || !plan.previews().contains(arguments[0])) {
        std::cerr << "usage: mossbell_bake CONTENT OUT [--cache FOLDER] [--code FOLDER]...\n";
        for (const auto& [name, command] : plan.previews()) {
            std::cerr << "       mossbell_bake " << name << " OUT.png " << command.usage << '\n';
        }
        return 2;
    }
    for (const std::string& error : plan.errors()) std::cerr << "warning: " << error << '\n';
    bake::writePreview(plan, arguments[0], arguments[1], {arguments.begin() + 2, arguments.end()});
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Arguments arguments(argv + 1, argv + argc);
        return preview(arguments);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
