#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bake {

struct ArtFile {
    /// As recipes name it: "room/bed".
    std::string name;
    /// Why the file is of no use, if it is not.
    std::string error;
    pugi::xml_document document;
    std::unordered_map<std::string_view, pugi::xml_node> ids;

    pugi::xml_node root() const { return document.document_element(); }
    std::string source() const { return "art/" + name + ".svg"; }
};

/// An element of an SVG file.
struct Drawing {
    const ArtFile* file = nullptr;
    pugi::xml_node node;
};

/// All the SVG files of the content, parsed once. Any number of threads may look drawings up.
class Art {
public:
    explicit Art(const std::string& folder);

    /// By the name that recipes use, "room/bed#plain". "room/bed#" is the file's sample sheet.
    Drawing find(std::string_view name) const;

    /// By a link in the file `from`: "#leg" or "../paw.svg#paw".
    Drawing follow(const ArtFile& from, std::string_view link) const;

    /// One line for each broken file.
    std::vector<std::string> errors() const;

private:
    std::map<std::string, ArtFile, std::less<>> files_;
};

/// What follows the "#" of a name or a link.
std::string_view idOf(std::string_view link);

}  // namespace bake
