/*
 * Places rectangles on pages with stb_rect_pack, one page per round until none are left. A round
 * tries a roughly square width first and the full width only if something did not fit; what is
 * still left over waits for the next page.
 */
#include "tools/bake/output/Packing.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>

#include "tools/bake/base/Error.h"

namespace bake {

namespace {

// About square, since a page is cut down to what it holds.
int pageWidthFor(const std::vector<stbrp_rect>& rects) {
    // A hundred squares of 100 by 100 cover 1,000,000 pixels, which gives a width of 1300.
    double area = 0;
    int widest = 0;
    for (const stbrp_rect& rect : rects) {
        area += rect.w * rect.h;
        widest = std::max<int>(widest, rect.w);
    }
    return std::min(kPageSide, std::max(widest, static_cast<int>(std::sqrt(area) * 1.3)));
}

void place(std::vector<stbrp_rect>& rects, int width) {
    stbrp_context context;
    // With as many nodes as the page is wide, the packer cannot run out of them.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, kPageSide, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
}

}  // namespace

std::vector<PackedPage> pack(const std::vector<PixelRect>& sizes, int margin) {
    std::vector<stbrp_rect> waiting(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        waiting[i].id = static_cast<int>(i);
        // A size of 10 by 20 with a margin of 2 takes up 14 by 24; packed at (0, 0), its place is
        // (2, 2).
        waiting[i].w = sizes[i].width + 2 * margin;
        waiting[i].h = sizes[i].height + 2 * margin;
    }
    std::vector<PackedPage> pages;
    while (!waiting.empty()) {
        place(waiting, pageWidthFor(waiting));
        if (!std::ranges::all_of(waiting, &stbrp_rect::was_packed)) place(waiting, kPageSide);
        PackedPage& page = pages.emplace_back();
        for (const stbrp_rect& rect : waiting) {
            if (!rect.was_packed) continue;
            page.places.push_back({static_cast<size_t>(rect.id), rect.x + margin, rect.y + margin});
            page.width = std::max(page.width, rect.x + rect.w);
            page.height = std::max(page.height, rect.y + rect.h);
        }
        // A round that places nothing would repeat forever.
        if (page.places.empty()) throw Error("a frame is larger than a page");
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
    return pages;
}

}  // namespace bake
