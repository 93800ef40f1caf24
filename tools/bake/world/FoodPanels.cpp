#include "tools/bake/world/FoodPanels.h"

#include <cmath>
#include <limits>

#include "tools/bake/world/Views.h"

namespace bake {

namespace {

constexpr int kBowlsInRow = 5;
constexpr double kBowlScale = 0.8;
constexpr Spot kBowlPitch{22, 17};
/// In the strip: roughly what a cat covers around its middle, and how far below that its feet are.
constexpr Spot kCatSize{120, 110};
constexpr double kFeet = 65;
/// Between two blocks, and to the edge of the strip, which has a rim.
constexpr double kMargin = 3;
constexpr double kRim = 9;

/// How badly a place suits the bowls of `eater`. Being off to the side is worse than being off in height,
/// since the bowls then seem to be a neighbour's.
double awkwardness(const Box& bowls, const Eater& eater, const std::vector<Eater>& eaters) {
    double cost =
        2 * std::abs(bowls.middle().x - eater.middle.x) + std::abs(bowls.y - eater.middle.y - kFeet);
    for (const Eater& other : eaters) {
        cost += bowls.overlap(Box::around(other.middle, kCatSize.x, kCatSize.y)).area() / 40;
    }
    return cost;
}

Json bowlNodes(const Box& block, int count) {
    Json nodes = Json::array();
    for (int i = 0; i < count; ++i) {
        const Spot at{block.x + (i % kBowlsInRow + 0.5) * kBowlPitch.x,
                      block.y + (i / kBowlsInRow + 0.5) * kBowlPitch.y};
        nodes.push_back({{"name", "food" + std::to_string(i + 1)},
                         {"image", "care/sub_esa_off.png"},
                         {"at", fromStripMiddle(at)},
                         {"scale", kBowlScale}});
    }
    return nodes;
}

}  // namespace

std::vector<Box> placeBowls(const std::vector<Eater>& eaters) {
    const Box room = kStripBox.grown(-kRim);
    std::vector<Box> blocks;
    for (const Eater& eater : eaters) {
        const int rows = (eater.bowls + kBowlsInRow - 1) / kBowlsInRow;
        Box block{0, 0, std::min(eater.bowls, kBowlsInRow) * kBowlPitch.x, rows * kBowlPitch.y};
        const auto touches = [&](const Box& other) { return block.grown(kMargin).overlap(other).area() > 0; };
        Box best;
        double least = std::numeric_limits<double>::infinity();
        for (block.y = room.y; block.bottom() <= room.bottom(); block.y += 2) {
            for (block.x = room.x; block.right() <= room.right(); block.x += 2) {
                const double cost = awkwardness(block, eater, eaters);
                if (cost >= least || touches(kZoomButtonBox) || std::ranges::any_of(blocks, touches))
                    continue;
                least = cost;
                best = block;
            }
        }
        if (best.area() == 0) throw Error("a sub stage has no room for the bowls of all its cats");
        blocks.push_back(best);
    }
    return blocks;
}

Json foodPanel(const Stage& stage, const SubStage& sub, const std::map<int, Json>& infos) {
    std::vector<int> ids;
    std::vector<Eater> eaters;
    for (const Resident& cat : stage.cats) {
        if (cat.sub != sub.id || !infos.contains(cat.id)) continue;
        ids.push_back(cat.id);
        eaters.push_back({middleInStrip(stage, cat), infos.at(cat.id).value("foodMax", Eater{}.bowls)});
    }
    const auto blocks = placeBowls(eaters);
    Json cats = Json::array();
    for (size_t i = 0; i < ids.size(); ++i) {
        cats.push_back({{"name", "chara" + std::to_string(ids[i])},
                        {"children", bowlNodes(blocks[i], eaters[i].bowls)}});
    }
    return {{"name", "sub" + std::to_string(sub.id)}, {"visible", false}, {"children", std::move(cats)}};
}

}  // namespace bake
