/*
 * Parses the SVG files of a folder up front and finds elements in them by file name and id. A
 * broken file does not stop the loading: its error is kept, thrown when a drawing is asked of it
 * and listed by errors. Drawings point into files_ and the ids view text owned by the documents,
 * so both hold only as long as the Art does.
 */
#include "tools/bake/picture/Art.h"

#include <algorithm>
#include <filesystem>

#include "tools/bake/base/Error.h"
#include "tools/bake/base/Files.h"

namespace bake {

namespace {

constexpr std::string_view kExtension = ".svg";

void indexIds(ArtFile& file, pugi::xml_node parent) {
    for (const pugi::xml_node node : parent.children()) {
        const std::string_view id = node.attribute("id").value();
        // A missing attribute reads as empty, and so do text nodes. Of two equal ids the first
        // stays in the index.
        if (!id.empty() && !file.ids.emplace(id, node).second) {
            file.error = "duplicate id \"" + std::string(id) + '"';
        }
        indexIds(file, node);
    }
}

void parse(ArtFile& file, const Bytes& text) {
    // load_buffer parses a copy of its own, so the caller's text may go away afterwards.
    const auto result = file.document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto line =
            1 + std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
        file.error = "line " + std::to_string(line) + ": " + result.description();
        return;
    }
    // The empty id stands for the root, which is how "room/bed#" finds the whole file. The root's
    // own id is not indexed, since indexIds starts at its children.
    file.ids[""] = file.root();
    indexIds(file, file.root());
}

Drawing drawingIn(const ArtFile& file, std::string_view id) {
    if (!file.error.empty()) throw Error(file.source() + ": " + file.error);
    const auto found = file.ids.find(id);
    if (found == file.ids.end()) throw Error(file.source() + " has no id \"" + std::string(id) + '"');
    return {&file, found->second};
}

}  // namespace

Art::Art(const std::string& folder) {
    for (const std::string& path : listFiles(folder, kExtension)) {
        const std::string name = path.substr(0, path.size() - kExtension.size());
        // Parsed in place: a map never moves its elements, so pointers to the file stay good while
        // others are added.
        ArtFile& file = files_[name];
        file.name = name;
        // A file that cannot be read is parsed as empty text, which is an error like any other.
        parse(file, readFile(folder + "/" + path).value_or(""));
    }
}

Drawing Art::find(std::string_view name) const {
    const std::string_view id = idOf(name);
    const std::string_view fileName = name.substr(0, name.find('#'));
    const auto file = files_.find(fileName);
    if (file == files_.end()) throw Error("there is no file art/" + std::string(fileName) + ".svg");
    return drawingIn(file->second, id);
}

Drawing Art::follow(const ArtFile& from, std::string_view link) const {
    const std::string_view id = idOf(link);
    if (link.starts_with('#')) return drawingIn(from, id);
    // From "room/bed", the link "../paw.svg#paw" becomes "room/../paw.svg", then "paw.svg", then
    // the name "paw#paw".
    std::filesystem::path path = folderOf(from.name) + std::string(link.substr(0, link.find('#')));
    return within(from.source(), [&] {
        return find(path.lexically_normal().replace_extension().string() + "#" + std::string(id));
    });
}

std::vector<std::string> Art::errors() const {
    std::vector<std::string> lines;
    for (const auto& [name, file] : files_) {
        if (!file.error.empty()) lines.push_back(file.source() + ": " + file.error);
    }
    return lines;
}

std::string_view idOf(std::string_view link) {
    const size_t hash = link.find('#');
    if (hash == std::string_view::npos)
        throw Error('"' + std::string(link) + "\" names no drawing: it has no #");
    // A view into `link`, so it must not outlive that text. It is empty when nothing follows the
    // "#".
    return link.substr(hash + 1);
}

}  // namespace bake
