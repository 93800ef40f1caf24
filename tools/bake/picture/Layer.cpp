/*
 * Turns a JSON layer into nested SVG groups. writeLayer collects the variations, builds the
 * transform and opens a group, and writeShown fills it with a drawing, text, inner layers or the
 * expansion of a kind; the last two lead back to writeLayer. "inside" and "fit" need to know what
 * the layer covers, so it is first written into a document of its own, rendered and measured.
 * Those results come through the studio's cache.
 */
#include "tools/bake/picture/Layer.h"

#include "tools/bake/picture/Text.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

void checkLayerKeys(const Json& layer, std::vector<std::string_view> own) {
    own.insert(own.end(), {"at", "scale", "rotate", "opacity", "fit", "clip", "inside", "with", "move"});
    checkKeys(layer, own);
}

// Entries of this layer replace those of the groups around it for the same id. A null value
// becomes "none" for a swap and an empty transform for a move, which cancels what an outer group
// asked for.
void addVariations(Variation::ById& values, const Json& layer, const std::string& key) {
    if (!layer.contains(key) || layer[key].is_null()) return;
    if (!layer[key].is_object()) throw Error('"' + key + "\" takes an object");
    for (const auto& [id, value] : layer[key].items()) {
        const char* nothing = key == "with" ? "none" : "";
        values[id] = value.is_null() ? nothing : within(id, [&] { return value.get<std::string>(); });
    }
}

void writeDrawing(Svg& svg, const Json& layer, const Variation& variation, const Studio& studio) {
    checkLayerKeys(layer, {"use", "box"});
    std::string viewport;
    svg.body += "<g";
    // The position goes to the group and the size to the drawing: a box of [10, 20, 64, 48] gives
    // translate(10 20) around a viewport of width 64 and height 48.
    if (layer.contains("box")) {
        const auto [x, y, width, height] = numbers<4>(layer, "box");
        appendAttribute(svg.body, "transform", svgTransform("translate", {x, y}));
        appendAttribute(viewport, "width", svgNumber(width));
        appendAttribute(viewport, "height", svgNumber(height));
    }
    svg.body += '>';
    DrawingWriter(studio.art, variation, svg).write(layer["use"].get<std::string>(), viewport);
    svg.body += "</g>";
}

void writeShown(Svg& svg, const Json& layer, const Variation& variation, const Studio& studio) {
    if (layer.contains("use")) return writeDrawing(svg, layer, variation, studio);
    if (layer.contains("text")) {
        checkLayerKeys(layer, {"text", "fontSize", "color", "outline", "align", "lineHeight"});
        return writeText(svg.body, layer);
    }
    if (layer.contains("layers")) {
        checkLayerKeys(layer, {"layers"});
        for (const Json& inner : layer["layers"]) writeLayer(svg, inner, variation, studio);
        return;
    }
    for (const auto& [name, kind] : studio.kinds) {
        if (!layer.contains(name)) continue;
        std::vector<std::string_view> keys(kind.options.begin(), kind.options.end());
        keys.push_back(name);
        checkLayerKeys(layer, keys);
        // The expansion passes through writeLayer again, so it may have a placement of its own or
        // be another kind. The placement of the layer it stands for is already in the group around
        // it.
        return writeLayer(svg, kind.expand(layer), variation, studio);
    }
    throw Error("this layer shows nothing: " + layer.dump());
}

// Defines a clip of `[x, y, width, height]`, with an optional corner radius, and gives the link to it.
std::string defineClip(Svg& svg, const Json& clip) {
    static constexpr std::array kAttributes{"x", "y", "width", "height", "rx"};
    if (clip.size() < 4 || clip.size() > kAttributes.size()) throw Error("\"clip\" takes 4 or 5 numbers");
    // The counter belongs to the document, so each clip defined here gets a different number
    // within it.
    const std::string id = "clip" + std::to_string(svg.definitions++);
    svg.defs += "<clipPath id=\"" + id + "\"><rect";
    for (size_t i = 0; i < clip.size(); ++i) appendAttribute(svg.defs, kAttributes[i], svgNumber(clip[i]));
    svg.defs += "/></clipPath>";
    return "url(#" + id + ")";
}

// Goes by the pixels, since geometry would count what a clip hides: roughly first, then from close by.
std::array<double, 4> measure(const Svg& svg, Cache& cache) {
    constexpr int kPixels = 512;
    constexpr double kReach = 2048;
    return Json::parse(cache.get("bounds" + svg.defs + svg.body, [&] {
        std::array<double, 4> area{-kReach, -kReach, 2 * kReach, 2 * kReach};
        // The first look has 8 units to a pixel. A shape from 0 to 80 fills pixels 256 to 266; the
        // margin of 2 makes that 254 to 268, or -16 to 96 in units, so that coarse pixels cut
        // nothing off. The second look spreads these 112 units over 512 pixels. Anything outside
        // the first square is not seen.
        for (const int margin : {2, 0}) {
            const auto [x, y, width, height] = area;
            const PixelRect shown =
                renderSvg(svg.document(kPixels, kPixels, x, y, width, height), kPixels, kPixels)
                    .bounds(margin);
            area = {x + shown.x * width / kPixels, y + shown.y * height / kPixels,
                    shown.width * width / kPixels, shown.height * height / kPixels};
            // An empty area would leave the second look with a view of no size.
            if (shown.width == 0) break;
        }
        return Json(area).dump();
    }));
}

// The bounds of what a layer shows after `transform`.
std::array<double, 4> boundsOf(const Json& layer, const std::string& transform, const Variation& variation,
                               const Studio& studio) {
    Svg alone;
    alone.body = "<g";
    appendAttribute(alone.body, "transform", transform);
    alone.body += '>';
    // Calls writeShown and not writeLayer, so the layer's own "fit" and "inside" do not start
    // another measurement, and its "clip" and "at" do not count. The scale is left at 1, whatever
    // the surroundings ask for.
    writeShown(alone, layer, {variation.swaps, variation.moves}, studio);
    alone.body += "</g>";
    return measure(alone, studio.cache);
}

void checkInside(const std::array<double, 4>& bounds, const std::array<double, 4>& room) {
    // Bounds are measured in pixels, which can be this large.
    constexpr double kSlack = 2;
    const auto [x, y, width, height] = bounds;
    // The largest overhang of the four sides, negative when all have room to spare. Bounds of [0,
    // 0, 105, 50] in a room of [0, 0, 100, 50] give 5, which throws. A layer that shows nothing
    // passes.
    const double beyond =
        std::max({room[0] - x, room[1] - y, x + width - room[0] - room[2], y + height - room[1] - room[3]});
    if (width == 0 || beyond <= kSlack) return;
    const Json covered{std::lround(x), std::lround(y), std::lround(width), std::lround(height)};
    throw Error("the drawing covers " + covered.dump() + " and so leaves its box");
}

}  // namespace

void writeLayer(Svg& svg, const Json& layer, Variation variation, const Studio& studio) {
    if (!layer.is_object()) throw Error("a layer is an object, not " + layer.dump());
    addVariations(variation.swaps, layer, "with");
    addVariations(variation.moves, layer, "move");

    const auto [scaleX, scaleY] = scaleOf(layer);
    std::string transform;
    // SVG applies the rightmost transform first, so the drawing is scaled and then rotated.
    if (layer.contains("rotate")) transform += svgTransform("rotate", {layer["rotate"].get<double>()});
    if (layer.contains("scale")) transform += svgTransform("scale", {scaleX, scaleY});
    // One number for both directions, the geometric mean: scales of 2 and 8 count as 4. The sign
    // of a mirrored axis drops out.
    double scale = std::sqrt(std::abs(scaleX * scaleY));

    if (layer.contains("inside"))
        checkInside(boundsOf(layer, transform, variation, studio), numbers<4>(layer, "inside"));
    // The smaller factor keeps the proportions, and the centres are matched. Bounds of [0, 0, 200,
    // 100] in a room of [0, 0, 100, 100] give translate(50 50) scale(0.5) translate(-100 -50),
    // placed before the layer's own transform because the bounds already include it.
    if (layer.contains("fit")) {
        const auto [x, y, width, height] = boundsOf(layer, transform, variation, studio);
        const auto [left, top, roomWide, roomHigh] = numbers<4>(layer, "fit");
        const double factor = width > 0 ? std::min(roomWide / width, roomHigh / height) : 1;
        transform = svgTransform("translate", {left + roomWide / 2, top + roomHigh / 2}) +
                    svgTransform("scale", {factor}) +
                    svgTransform("translate", {-x - width / 2, -y - height / 2}) + transform;
        scale *= factor;
    }
    if (layer.contains("at")) {
        const auto [x, y] = numbers<2>(layer, "at");
        transform = svgTransform("translate", {x, y}) + transform;
    }

    // `variation` is this call's own copy, so the product reaches the layers inside but not the
    // siblings.
    variation.scale *= scale;
    svg.body += "<g";
    appendAttribute(svg.body, "transform", transform);
    if (layer.contains("clip")) appendAttribute(svg.body, "clip-path", defineClip(svg, layer["clip"]));
    if (layer.contains("opacity"))
        appendAttribute(svg.body, "opacity", svgNumber(layer["opacity"].get<double>()));
    svg.body += '>';
    writeShown(svg, layer, variation, studio);
    svg.body += "</g>";
}

}  // namespace bake
