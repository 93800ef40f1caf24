#include "tools/bake/world/FoodPanels.h"

#include <cmath>
#include <limits>

#include "tools/bake/world/Views.h"

namespace bake {

namespace {

constexpr int kBowlsInRow = 5;
constexpr double kBowlScale = 0.8;
constexpr Spot kBowlPitch{21, 16};
/// The bowls stand on a plate, which sets them off from the paws and furniture behind.
constexpr Spot kPlatePadding{7, 4};
/// In the strip: roughly what a cat covers around its middle, and how far below that its feet are.
constexpr Spot kCatSize{106, 100};
constexpr double kFeet = kCatMiddle * kCatUnit * kSubScale + 2;
constexpr double kCurledFaceHeight = 80;
/// Between two blocks, and to the edge of the strip, which has a rim.
constexpr double kMargin = 3;
constexpr double kRim = 5;

/// How badly a place suits the bowls of `eater`. Being off to the side is worse than being off in height,
/// since the bowls then seem to be a neighbour's.
double awkwardness(const Box& bowls, const Eater& eater, const std::vector<Eater>& eaters) {
    double cost =
        2 * std::abs(bowls.middle().x - eater.middle.x) + std::abs(bowls.y - eater.middle.y - kFeet);
    for (const Eater& other : eaters) {
        cost += bowls.overlap(Box::around(other.middle, kCatSize.x, kCatSize.y)).area() / 40;
        if (other.curledUp)
            cost += bowls.overlap(Box::around(other.middle, kCatSize.x, kCurledFaceHeight)).area() / 2;
    }
    return cost;
}

Json plateNode(int id, const Box& block, int count) {
    Json bowls = Json::array();
    for (int i = 0; i < count; ++i) {
        const Spot at{kPlatePadding.x + (i % kBowlsInRow + 0.5) * kBowlPitch.x,
                      block.height - kPlatePadding.y - (i / kBowlsInRow + 0.5) * kBowlPitch.y};
        bowls.push_back({{"name", "food" + std::to_string(i + 1)},
                         {"image", "care/sub_esa_off.png"},
                         {"at", at},
                         {"scale", kBowlScale}});
    }
    const Json plate{{"size", {block.width, block.height}},
                     {"use", "ui/food#plate"},
                     {"box", Box{0, 0, block.width, block.height}.grown(-1.5)}};
    return {{"name", "chara" + std::to_string(id)},
            {"at", fromStripMiddle(block.middle())},
            {"image", plate},
            {"children", std::move(bowls)}};
}

}  // namespace

std::vector<Box> placeBowls(const std::vector<Eater>& eaters) {
    const Box room = kStripBox.grown(-kRim);
    std::vector<Box> blocks;
    for (const Eater& eater : eaters) {
        const int rows = (eater.bowls + kBowlsInRow - 1) / kBowlsInRow;
        Box block{0, 0, std::min(eater.bowls, kBowlsInRow) * kBowlPitch.x + 2 * kPlatePadding.x,
                  rows * kBowlPitch.y + 2 * kPlatePadding.y};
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
        eaters.push_back({middleInStrip(stage, cat), infos.at(cat.id).value("foodMax", Eater{}.bowls),
                          cat.stance.pose == "curl"});
    }
    const auto blocks = placeBowls(eaters);
    Json cats = Json::array();
    for (size_t i = 0; i < ids.size(); ++i) cats.push_back(plateNode(ids[i], blocks[i], eaters[i].bowls));
    return {{"name", "sub" + std::to_string(sub.id)}, {"visible", false}, {"children", std::move(cats)}};
}

}  // namespace bake
