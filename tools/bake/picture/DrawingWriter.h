#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/picture/Art.h"
#include "tools/bake/picture/Pen.h"
#include "tools/bake/picture/Svg.h"

namespace bake {

/// How a layer wants its drawing.
struct Variation {
    using ById = std::map<std::string, std::string, std::less<>>;

    /// Colours and names of drawings; "none" for nothing.
    ById swaps;
    /// Transforms.
    ById moves;
    /// How large the drawing is shown, which decides the width of its ink.
    double scale = 1;
};

/// Copies one drawing into an SVG document: parts are written out where they are used, and the patterns,
/// gradients and clips that it needs get definitions of their own, so that two variations never share one.
class DrawingWriter {
public:
    DrawingWriter(const Art& art, const Variation& variation, Svg& svg)
        : art_(art), variation_(variation), svg_(svg) {}

    /// `viewport` holds the width and height attributes for a symbol, or nothing.
    void write(std::string_view name, const std::string& viewport);

private:
    /// What an element takes from those around it.
    struct Context {
        const ArtFile* file;
        Pen pen = {};
        std::string_view viewport = {};
        int depth = 0;
    };

    void writeElement(std::string& out, pugi::xml_node node, Context context, std::string_view id = {});
    void writeChildren(std::string& out, pugi::xml_node node, Context context);
    void writeUse(std::string& out, pugi::xml_node use, Context context);
    void writeDrawing(std::string& out, Drawing drawing, Context context, pugi::xml_node outerRoot);
    void writeAttributes(std::string& out, pugi::xml_node node, Context& context);
    void writeAttribute(std::string& out, pugi::xml_attribute attribute, Context& context);
    std::string transformOf(pugi::xml_node node) const;
    std::string_view moveOf(std::string_view id) const;

    const std::string* swapFor(std::string_view id) const;
    Drawing swappedIn(const std::string& name, const Context& context) const;
    std::string resolve(std::string_view link, const Context& context);
    std::string define(Drawing drawing, int depth);

    const Art& art_;
    const Variation& variation_;
    Svg& svg_;
    std::map<pugi::xml_node, std::string> defined_;
    /// The ids whose replacements are being written: a replacement may build on what it replaces.
    std::vector<std::string_view> swapping_;
};

}  // namespace bake
