/*
 * Draws each shop item as an icon and numbers items and categories from 1, in the order they have
 * in the stage. The same number goes into an item's frame name and its key in the returned table,
 * so the icon path pattern leads from one to the other.
 */
#include "tools/bake/world/Shop.h"

#include "tools/bake/world/Views.h"

namespace bake {

namespace {

/// That of "outlines#sample".
constexpr double kSampleCorner = 18;

}  // namespace

Json iconLayer(const Item& item) {
    Json whole{{"layers", item.iconExtras}};
    // The item's own layer goes before the extras in the list.
    whole["layers"].insert(whole["layers"].begin(), item.layer);
    const Box room = kIconBox.grown(-4);
    if (!item.icon) {
        whole["fit"] = room;
        return whole;
    }
    // The smaller ratio lets the whole cutting fit: an icon box of 96 by 54 in a room of 192 by
    // 162 gets min(2, 3) = 2 and becomes 192 by 108, centred in the room.
    const Window window{*item.icon, std::min(room.width / item.icon->width, room.height / item.icon->height)};
    const Box place = Box::around(room.middle(), window.picture().width, window.picture().height);
    Json cutting = window.layer(std::move(whole), {place.x, place.y});
    // The clip is scaled along with the drawing, so the corner is divided first: at scale 2 it is
    // 9 here and shows as 18, matching the frame around it.
    cutting["clip"].push_back(kSampleCorner / window.scale);
    return {{"layers", {cutting, {{"use", "outlines#sample"}, {"box", place}}}}};
}

Json planShop(Plan& plan, const Stage& stage) {
    const std::string sheet = "res/shop/shop_item_" + std::to_string(stage.no) + ".plist";
    Json categories = Json::object();
    for (const Category& category : stage.categories) {
        const std::string prefix = "item/" + stage.name + "_" + category.key + "_";
        Json items = Json::object();
        for (const Item& item : category.items) {
            const std::string no = std::to_string(items.size() + 1);
            Json recipe = Window{kIconBox}.recipe(iconLayer(item));
            // The list of categories shows only first items, and so loads a single page.
            recipe["page"] = items.empty() ? "first" : category.key;
            plan.from(category.source, [&] { plan.addFrame(sheet, prefix + no + ".png", recipe); });
            items[no] = item.info;
        }
        const std::string no = std::to_string(categories.size() + 1);
        categories[no] = {{"key", category.key},
                          {"name", category.name},
                          {"iconPathPattern", prefix + "%d.png"},
                          {"items", std::move(items)}};
    }
    return categories;
}

}  // namespace bake
