/*
 * Writes a drawing and all it refers to as SVG text that stands on its own. Elements go to
 * svg_.body through writeDrawing, writeElement and writeUse, which call each other to put the
 * target of each use in its place. Paints and other url() links go through resolve and define,
 * which append to svg_.defs. Context is passed down mostly by value, so what an element sets
 * reaches its descendants but not its siblings. variation_ moves, swaps and re-inks parts by id on
 * the way.
 */
#include "tools/bake/picture/DrawingWriter.h"

#include <algorithm>

#include "tools/bake/base/Error.h"
#include "tools/bake/picture/Color.h"
#include "tools/bake/picture/Elements.h"

namespace bake {

namespace {

constexpr int kDeepest = 100;
constexpr std::string_view kUrl = "url(";

// Cycles are not tracked as such; following one just adds levels until the limit is passed. Honest
// nesting of more than a hundred levels fails as well.
void checkDepth(int depth, const ArtFile& file) {
    if (depth > kDeepest) throw Error(file.source() + ": a drawing refers to itself");
}

}  // namespace

void DrawingWriter::write(std::string_view name, const std::string& viewport) {
    const Drawing drawing = art_.find(name);
    // There is no outer root here, so the presentation attributes of the drawing's own root are
    // written out.
    writeDrawing(svg_.body, drawing, {.file = drawing.file, .viewport = viewport}, {});
}

void DrawingWriter::writeDrawing(std::string& out, Drawing drawing, Context context,
                                 pugi::xml_node outerRoot) {
    if (isDefinition(drawing.node.name())) {
        throw Error(drawing.file->source() + ": \"" + drawing.node.attribute("id").value() + "\" is a " +
                    drawing.node.name() + ", not a drawing");
    }
    // Links inside the drawing are relative to its own file, not to the one that uses it.
    context.file = drawing.file;
    // What both files' roots agree on is left to the place of use, which may have overridden it.
    std::string own;
    // If both roots say fill="none" and the use says fill="red", repeating the root's fill inside
    // would undo the red. A value that differs goes on a group around the drawing, and into the
    // pen by way of writeAttribute.
    for (const pugi::xml_attribute attribute : drawing.file->root().attributes()) {
        const std::string_view outer = outerRoot.attribute(attribute.name()).value();
        if (isPresentation(attribute.name()) && outer != attribute.value())
            writeAttribute(own, attribute, context);
    }
    if (!own.empty()) out += "<g" + own + ">";
    // Only the children of a root are written, since the output has an <svg> of its own around
    // them.
    if (drawing.node == drawing.file->root()) {
        writeChildren(out, drawing.node, context);
    } else {
        writeElement(out, drawing.node, context);
    }
    if (!own.empty()) out += "</g>";
}

void DrawingWriter::writeElement(std::string& out, pugi::xml_node node, Context context,
                                 std::string_view id) {
    // Counts on this call's copy, so depth measures nesting, also through uses and definitions,
    // and not the number of elements.
    checkDepth(++context.depth, *context.file);
    const std::string_view kind = node.name();
    // A use becomes a group around a copy of its target, and a symbol an <svg>, since a symbol by
    // itself is not rendered.
    const std::string_view tag = kind == "use" ? "g" : kind == "symbol" ? "svg" : kind;
    out.append("<").append(tag);
    appendAttribute(out, "id", id);
    if (kind == "symbol") out += context.viewport;
    // Has to come before the content: it updates the pen in `context`, which the children inherit.
    writeAttributes(out, node, context);
    out += '>';
    if (kind == "use") {
        writeUse(out, node, context);
    } else {
        writeChildren(out, node, context);
    }
    out.append("</").append(tag).append(">");
}

void DrawingWriter::writeChildren(std::string& out, pugi::xml_node node, Context context) {
    // The size given by a use is meant for its direct target, not for symbols deeper inside.
    context.viewport = {};
    for (const pugi::xml_node child : node.children()) {
        const std::string_view tag = child.name();
        // Under pugixml's default parsing, what is not an element here is text.
        if (child.type() != pugi::node_element) {
            appendEscaped(out, child.value());
        } else if (!isDefinition(tag) && !isOneOf(tag, {"defs", "symbol", "title", "desc", "metadata"})) {
            writeElement(out, child, context);
        }
    }
}

void DrawingWriter::writeUse(std::string& out, pugi::xml_node use, Context context) {
    std::string viewport;
    for (const char* name : {"width", "height"}) appendAttribute(viewport, name, use.attribute(name).value());
    // A use without a size passes on the one it was given. When a use points to a use that points
    // to a symbol, the outer size still arrives.
    if (!viewport.empty()) context.viewport = viewport;

    // Percentages have no place in a transform, but a viewport as large as its parent can be put at one.
    const bool relative = isRelative(use);
    if (relative) {
        out += R"(<svg style="overflow:visible")";
        for (const char* name : {"x", "y"}) appendAttribute(out, name, use.attribute(name).value());
        out += '>';
    }
    const std::string_view link = linkOf(use);
    const std::string_view id = idOf(link);
    const std::string* swap = swapFor(id);
    if (!swap) {
        writeDrawing(out, art_.follow(*context.file, link), context, context.file->root());
    } else if (*swap != "none") {
        // A swap to "none" skips all of this and leaves the group empty.
        const Drawing drawing = swappedIn(*swap, context);
        out += "<g";
        // The move belongs to the id that was replaced. If the new drawing has the same id,
        // transformOf applies the move to it already, and here it would count twice.
        if (idOf(*swap) != id) appendAttribute(out, "transform", moveOf(id));
        out += '>';
        // While the replacement is written, `id` means the original again. A "hat" swapped for
        // "#feathered" may so contain the plain "hat" without being swapped forever.
        swapping_.push_back(id);
        writeDrawing(out, drawing, context, context.file->root());
        swapping_.pop_back();
        out += "</g>";
    }
    if (relative) out += "</svg>";
}

void DrawingWriter::writeAttributes(std::string& out, pugi::xml_node node, Context& context) {
    const std::string_view tag = node.name();
    const bool shape = isShape(tag);
    const bool sizedOutside = tag == "use" || (tag == "symbol" && !context.viewport.empty());
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        // These are left out or handled below: ids would repeat with each copy, and the others
        // depend on the variation, the pen or the link.
        if (isOneOf(name, {"id", "transform", "opacity", "stroke-width", "href"})) continue;
        if (name.find(':') != std::string_view::npos && name != "xml:space") continue;
        // The size on a use has gone into the viewport, and there it replaces that of the symbol.
        if (sizedOutside && isOneOf(name, {"width", "height"})) continue;
        if (tag == "use" && isOneOf(name, {"x", "y"})) continue;
        // The loop also fills the pen, so the stroke width and the opacity can be decided only
        // after it.
        writeAttribute(out, attribute, context);
    }
    appendAttribute(out, "transform", transformOf(node));
    if (tag != "use" && !linkOf(node).empty()) {
        // For instance a gradient that takes its stops from another. "url(#d3)" is cut to "#d3"; a
        // link that resolves to a plain colour leaves no href.
        const std::string url = resolve(linkOf(node), context);
        if (url.starts_with(kUrl))
            appendAttribute(out, "href", url.substr(kUrl.size(), url.size() - kUrl.size() - 1));
    }

    Pen& pen = context.pen;
    const std::string_view width = node.attribute("stroke-width").value();
    pen.set("stroke-width", width);
    // pen.width may be inherited, so an inked shape gets a rescaled width even if it has no
    // attribute of its own.
    const bool reinked = shape && pen.inked && variation_.scale != 1;
    appendAttribute(out, "stroke-width", reinked ? svgNumber(inkWidth(pen.width, variation_.scale)) : width);

    // "opacity" costs a surface as large as the picture; a shape with a single paint can do without.
    const bool onePaint = shape && pen.fills != pen.strokes && !pen.translucent;
    appendAttribute(out,
                    !onePaint   ? "opacity"
                    : pen.fills ? "fill-opacity"
                                : "stroke-opacity",
                    node.attribute("opacity").value());
}

void DrawingWriter::writeAttribute(std::string& out, pugi::xml_attribute attribute, Context& context) {
    const std::string_view name = attribute.name();
    std::string_view value = attribute.value();
    // Declared out here because `value` becomes a view of it and is used after the block.
    std::string resolved;
    if (value.starts_with(kUrl)) {
        // "url(#a)" gives "#a"; a fallback after the bracket is dropped. The pen below sees the
        // resolved value, which may be "none" or a colour.
        value = resolved = resolve(value.substr(kUrl.size(), value.find(')') - kUrl.size()), context);
    }
    context.pen.set(name, value);
    appendAttribute(out, name, value);
}

// The rightmost transform acts first: the variation's move, then the x and y of a use, then the
// element's own transform. A move is thus in the element's own coordinates. Relative positions are
// left to the <svg> that writeUse opens.
std::string DrawingWriter::transformOf(pugi::xml_node node) const {
    std::string transform = node.attribute("transform").value();
    if (!transform.empty()) transform += ' ';
    if (node.name() == std::string_view("use") && !isRelative(node) &&
        (node.attribute("x") || node.attribute("y"))) {
        transform +=
            svgTransform("translate", {node.attribute("x").as_double(), node.attribute("y").as_double()});
    }
    return transform.append(moveOf(node.attribute("id").value()));
}

std::string_view DrawingWriter::moveOf(std::string_view id) const {
    const auto move = variation_.moves.find(id);
    return move == variation_.moves.end() ? std::string_view() : move->second;
}

// Null means that the id stays as it is, either because no swap is given or because its
// replacement is just being written.
const std::string* DrawingWriter::swapFor(std::string_view id) const {
    const auto swap = variation_.swaps.find(id);
    if (swap == variation_.swaps.end() || std::ranges::count(swapping_, id) > 0) return nullptr;
    return &swap->second;
}

Drawing DrawingWriter::swappedIn(const std::string& name, const Context& context) const {
    // A bare "#id" is looked up in the file where the swapped part is used, other names across all
    // the art.
    return name.starts_with('#') ? art_.follow(*context.file, name) : art_.find(name);
}

// Gives what to write in place of url(link): a colour, "none" or the URL of a definition.
std::string DrawingWriter::resolve(std::string_view link, const Context& context) {
    const std::string_view id = idOf(link);
    const std::string* swap = swapFor(id);
    if (!swap) return define(art_.follow(*context.file, link), context.depth);
    if (*swap == "none" || isHexColor(*swap)) return *swap;
    const Drawing paint = swappedIn(*swap, context);
    swapping_.push_back(id);
    // Goes through resolve again, so the replacement may be swapped in turn: with a for "#b" and b
    // for "#fff", a ends as "#fff". If a and b are swapped for each other, swapping_ ends the
    // round and a gives the definition of a.
    std::string value = resolve("#" + std::string(idOf(*swap)), {.file = paint.file, .depth = context.depth});
    swapping_.pop_back();
    return value;
}

std::string DrawingWriter::define(Drawing drawing, int depth) {
    const pugi::xml_node node = drawing.node;
    // Each definition is written once, however many places use it. That works because it starts
    // from a fresh Context and takes nothing from the place of use.
    if (const auto known = defined_.find(node); known != defined_.end()) return known->second;
    checkDepth(depth, *drawing.file);
    Context context{.file = drawing.file, .depth = depth + 1};

    // A gradient with a single opaque stop is a plain colour, so the colour itself is returned and
    // no definition is written. Black is what SVG assumes for a stop without a colour.
    const pugi::xml_node stop = node.child("stop");
    if (stop && !stop.next_sibling("stop") && !stop.attribute("stop-opacity")) {
        return stop.attribute("stop-color").as_string("#000");
    }
    if (!node.first_child() && !linkOf(node).empty()) {
        // A paint that only points at a swatch is that swatch.
        std::string target = resolve(linkOf(node), context);
        if (!target.starts_with(kUrl)) return target;
    }

    // The number is taken before the content is written, because that may define more paints,
    // which then get later numbers but stand earlier in svg_.defs.
    const std::string id = "d" + std::to_string(svg_.definitions++);
    std::string out = "<g";
    // The definition leaves its file, so what it inherited from the root there has to come along
    // on a group.
    for (const pugi::xml_attribute attribute : drawing.file->root().attributes()) {
        if (isPresentation(attribute.name())) writeAttribute(out, attribute, context);
    }
    out += '>';
    writeElement(out, node, context, id);
    out += "</g>";
    // SVG allows no <g> inside a clipPath, but writeElement makes one of every use.
    svg_.defs += node.name() == std::string_view("clipPath") ? ungroupedClip(out) : out;
    return defined_[node] = "url(#" + id + ")";
}

}  // namespace bake
