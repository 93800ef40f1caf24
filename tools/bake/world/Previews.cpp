/*
 * Draws the preview pages on demand, from the same layer and window functions that this module's
 * neighbours provide. For "stage" and "closeups" the arguments become a Request, which also draws
 * the cats as a nearer view shows them; "items" reads its arguments as category keys. Every page
 * is a plain list of layers placed in rows or columns, with its size worked out from what was
 * placed.
 */
#include "tools/bake/world/Previews.h"

#include "tools/bake/world/FoodPanels.h"
#include "tools/bake/world/Rules.h"
#include "tools/bake/world/Shop.h"
#include "tools/bake/world/StageLayers.h"
#include "tools/bake/world/Views.h"

namespace bake {

namespace {

using Arguments = std::vector<std::string>;

constexpr double kGap = 10;
constexpr auto kOptions = "STAGE [time=night] [wall=12 ... | all=4] [cats=0]";

Json page(double width, double height, Json layers) {
    return {{"size", {width, height}}, {"background", "#fffaf0"}, {"layers", std::move(layers)}};
}

Json outline(const Box& box, const char* color) {
    return {{"use", "outlines#area"}, {"box", box}, {"with", {{"marker", color}}}};
}

Json caption(const std::string& text, Spot at) {
    return {{"text", text}, {"at", at}, {"fontSize", 20}, {"outline", "#fffaf0"}};
}

/// What a preview command was asked to show.
struct Request {
    // Refers into the list of stages, so a request must not outlive that list.
    const Stage& stage;
    Furnishing furnishing;
    bool cats = true;
    bool boxes = false;

    // The cats stand at subAt, their place in the nearer views, not at their place on the stage.
    // They keep the order of stage.cats, so their layers are added from the highest feet to the
    // lowest.
    Json seenThrough(const Window& window, const std::function<bool(const Resident&)>& shows) const {
        Json layers = windowLayers(stage, furnishing, window);
        for (const Resident& cat : stage.cats) {
            if (cats && shows(cat)) layers.push_back(catLayer(cat, cat.subAt));
        }
        return {{"layers", std::move(layers)}};
    }
};

const Stage& stageAskedFor(const Stages& stages, const Arguments& arguments) {
    // The empty name stands in when there are no arguments, so that the lookup reports the problem
    // instead of arguments[0] reading past the end.
    return stageNamed(stages, arguments.empty() ? "" : arguments[0]);
}

// The first argument is the stage, the rest are name=value. A name that is not one of the four
// known here counts as a category key: "wall=12" becomes 12 under "wall" in "items". The
// furnishing is read last, from all the options together. A value that should be a number but is
// not makes std::stoi throw.
Request readRequest(const Stages& stages, const Arguments& arguments) {
    Request request{stageAskedFor(stages, arguments), {}};
    Json options = Json::object();
    for (size_t i = 1; i < arguments.size(); ++i) {
        const size_t equals = arguments[i].find('=');
        if (equals == std::string::npos) throw Error("expected name=value, not " + arguments[i]);
        const std::string name = arguments[i].substr(0, equals);
        const std::string value = arguments[i].substr(equals + 1);
        if (name == "time") {
            options["time"] = value;
        } else if (name == "cats") {
            request.cats = value != "0";
        } else if (name == "boxes") {
            request.boxes = value != "0";
        } else if (name == "all") {
            // emplace leaves an existing entry alone while a named category overwrites, so
            // "wall=12 all=4" and "all=4 wall=12" both give wall item 12. A category with only 3
            // items gets its item 3 for "all=4".
            for (const Category& category : request.stage.categories) {
                options["items"].emplace(category.key,
                                         std::min<int>(std::stoi(value), category.items.size()));
            }
        } else {
            options["items"][name] = std::stoi(value);
        }
    }
    request.furnishing = readFurnishing(request.stage, options);
    return request;
}

// Blue is what a tap on the stage selects, green what a sub stage's view shows of the stage, and
// red the buttons lying over them. The ids stand at the paws.
void markStage(Json& layers, const Stage& stage) {
    for (const SubStage& sub : stage.subs) {
        layers.push_back(outline(sub.button.grown(-1), "#1560e0"));
        // A view may reach past the stage, so just the part on it is outlined.
        layers.push_back(outline(subWindow(sub).box.overlap(kStageBox), "#0a9a40"));
    }
    for (const auto& [name, box] : touchAreasOf(stage)) layers.push_back(outline(box, "#e0245e"));
    for (const Resident& cat : stage.cats) layers.push_back(caption(std::to_string(cat.id), cat.paw));
}

Json stripMarks(const Stage& stage, const SubStage& sub) {
    Json layers = Json::array({outline(kZoomButtonBox, "#1560e0")});
    std::vector<Eater> eaters;
    for (const Resident& cat : stage.cats) {
        if (cat.sub != sub.id) continue;
        // Only the middle is given, so each cat counts as having the default five bowls and as not
        // curled up. Its block is then one row, 5 * 21 + 2 * 7 = 119 wide and 16 + 2 * 4 = 24
        // high. foodPanel takes both values from the cat itself, and its blocks can differ.
        eaters.push_back({middleInStrip(stage, cat)});
        layers.push_back(
            outline(Box::around(eaters.back().middle, kSubCatHitSize, kSubCatHitSize), "#e0245e"));
    }
    // Throws when a strip has no room for a block, and then the whole page fails.
    for (const Box& bowls : placeBowls(eaters)) layers.push_back(outline(bowls, "#0a9a40"));
    return layers;
}

// Puts the stage at the left and the strips of its sub stages below each other at its right.
Json stagePage(const Plan& plan, const Request& request) {
    const Stage& stage = request.stage;
    Json layers = Json::array({furnishedStage(plan, stage, request.furnishing, request.cats)});
    // The movie cat is not one of stage.cats, so it needs a layer of its own.
    if (request.cats) layers.push_back(catLayer(stage.movieCat, stage.movieCat.at));
    if (request.boxes) markStage(layers, stage);
    Spot at{kStageBox.width + kGap, 0};
    for (const SubStage& sub : stage.subs) {
        const Window window = subWindow(sub);
        layers.push_back(
            window.layer(request.seenThrough(window, [&](auto& cat) { return cat.sub == sub.id; }), at));
        // The marks are in the strip's own points, so they are moved by the same offset as the
        // strip.
        if (request.boxes) layers.push_back({{"layers", stripMarks(stage, sub)}, {"at", at}});
        at.y += kStripBox.height + kGap;
    }
    // The loop leaves a gap below the last strip, which is taken off again. With few strips the
    // stage is the taller side and sets the height.
    return page(at.x + kStripBox.width, std::max(at.y - kGap, kStageBox.height), std::move(layers));
}

Json closeUpsPage(const Request& request) {
    constexpr int kColumns = 5;
    constexpr double kShrink = 0.42;
    const Spot cell{kScreenBox.width * kShrink + kGap, kScreenBox.height * kShrink + kGap};
    // A copy, because sorting by id must not disturb the order by height that seenThrough draws
    // in.
    auto cats = request.stage.cats;
    std::ranges::sort(cats, {}, &Resident::id);
    Json layers = Json::array();
    for (int i = 0; i < std::ssize(cats); ++i) {
        Window window = closeUpWindow(cats[i]);
        const Json seen = request.seenThrough(window, [&](auto& cat) { return cat.id == cats[i].id; });
        // The box is made as high as the screen shows at the full scale. This has to come before
        // the scale is shrunk: afterwards the same division would give a box 1 / 0.42, or about
        // 2.4, times too high.
        window.box.height = kScreenBox.height / window.scale;
        window.scale *= kShrink;
        // Counts from 0 along the rows: cat 7 of the list is in column 2 of row 1.
        const Spot at{i % kColumns * cell.x, i / kColumns * cell.y};
        layers.push_back(window.layer(seen, at));
        layers.push_back(caption(std::to_string(cats[i].id), {at.x + 20, at.y + 16}));
    }
    // Rounds up to whole rows: 11 cats need (11 + 4) / 5 = 3.
    return page(kColumns * cell.x, (cats.size() + kColumns - 1) / kColumns * cell.y, std::move(layers));
}

std::string priceOf(const Item& item) {
    // An item with both prices shows its money price, and one with neither shows a dash.
    if (item.info.contains("money")) return item.info["money"].dump();
    return item.info.contains("point") ? item.info["point"].dump() + " pt" : "-";
}

Json itemsPage(const Stages& stages, const Arguments& arguments) {
    const Stage& stage = stageAskedFor(stages, arguments);
    // Skipping the first argument needs there to be one, which is why the stage is looked up
    // before this.
    const Arguments keys(arguments.begin() + 1, arguments.end());
    const size_t columns = keys.empty() ? 12 : 6;
    const Spot cell{kIconBox.width + kGap, kIconBox.height + 60};
    Json layers = Json::array();
    size_t rows = 0;
    for (const Category& category : stage.categories) {
        if (!keys.empty() && !std::ranges::count(keys, category.key)) continue;
        for (size_t i = 0; i < category.items.size(); ++i) {
            const Item& item = category.items[i];
            const std::string name = std::to_string(i + 1) + " " + item.info["name"].get<std::string>();
            const Json label =
                caption(name + "\n" + priceOf(item), {kIconBox.middle().x, kIconBox.height + 26});
            // `rows` counts the rows of the categories before this one, so each category starts a
            // new row. In 12 columns, 14 items take 2 rows: item 13 goes to column 0 of the
            // second, and the next category starts below it.
            const Spot at{i % columns * cell.x, (rows + i / columns) * cell.y};
            layers.push_back({{"layers", {iconLayer(item), label}}, {"at", at}});
        }
        rows += (category.items.size() + columns - 1) / columns;
    }
    // readCategory refuses a category without items, so no rows means that no category was chosen
    // at all.
    if (rows == 0) throw Error("there is no such category");
    return page(columns * cell.x, rows * cell.y, std::move(layers));
}

}  // namespace

void planStagePreviews(Plan& plan, std::shared_ptr<const Stages> stages) {
    // The commands run later than this function. Each holds a share of the stages to keep them
    // alive, but the plan is held by reference and must still exist when "stage" runs.
    plan.addPreview("stage",
                    {std::string(kOptions) + " [boxes=1]", [stages, &plan](const Arguments& arguments) {
                         return stagePage(plan, readRequest(*stages, arguments));
                     }});
    plan.addPreview("closeups", {kOptions, [stages](const Arguments& arguments) {
                                     return closeUpsPage(readRequest(*stages, arguments));
                                 }});
    plan.addPreview("items", {"STAGE [CATEGORY ...]", [stages](const Arguments& arguments) {
                                  return itemsPage(*stages, arguments);
                              }});
}

}  // namespace bake
