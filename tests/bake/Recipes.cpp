/*
 * Renders small recipes straight to images and checks colour, placement, line thickness and text
 * position. The tests first write drawings into the fixture's temporary folder, then pass recipe
 * text to render, which resolves names such as "room/bed#bed" against that folder. Two of them run
 * a table in which a row holds the inside of a JSON object and the result it must give.
 */
#include "tests/bake/Workshop.h"

namespace bake {
namespace {

using Recipes = Workshop;

// Gives the rect as an array so that a row of the table can state it as one braced list.
std::array<int, 4> boundsOf(const Image& image) {
    const PixelRect rect = image.bounds(0);
    return {rect.x, rect.y, rect.width, rect.height};
}

TEST_F(Recipes, SwapPaintsAndPartsAtAnyDepthAndAcrossFiles) {
    draw("cloths", R"svg(
        <linearGradient id="ground"><stop stop-color="#0f0"/></linearGradient>
        <pattern id="plain" width="10" height="10" patternUnits="userSpaceOnUse">
          <rect width="10" height="10" fill="url(#ground)" stroke="none"/></pattern>
        <rect id="pillow" width="10" height="10" fill="url(#ground)" stroke="none"/>)svg");
    draw("room/bed", R"svg(
        <linearGradient id="cloth"><stop stop-color="#f00"/></linearGradient>
        <rect id="quilt" width="10" height="10" fill="url(#cloth)" stroke="none"/>
        <g id="bed"><use href="#quilt"/></g>
        <g id="made"><use href="#quilt"/><use href="../cloths.svg#pillow" x="20"/></g>
        <use id="headboard" href="../cloths.svg#pillow"/>)svg");
    // The quilt is red through "cloth"; "plain" and "pillow" are green through "ground" in the
    // other file. Swapping the quilt for "made", which itself uses the quilt, stays red: the quilt
    // inside the replacement is the original one. An inner "with" wins over an outer one. In the
    // last row both layers swap the cloth alike and only the second swaps "ground", so a result
    // kept from the first would show green instead of blue.
    const std::pair<std::string, uint32_t> cases[] = {
        {R"("use": "room/bed#bed")", kRed},
        {R"("use": "room/bed#bed", "with": {"cloth": "#0000ff"})", kBlue},
        {R"("use": "room/bed#bed", "with": {"cloth": "cloths#plain"})", kGreen},
        {R"("use": "room/bed#bed", "with": {"cloth": "cloths#plain", "ground": "#00f"})", kBlue},
        {R"("use": "room/bed#bed", "with": {"quilt": "cloths#pillow"})", kGreen},
        {R"("use": "room/bed#bed", "with": {"quilt": "room/bed#made"})", kRed},
        {R"("use": "room/bed#bed", "with": {"quilt": null})", 0},
        {R"("use": "room/bed#headboard", "with": {"ground": "#00f"})", kBlue},
        {R"("with": {"cloth": "#00f"}, "layers": [{"use": "room/bed#bed"}])", kBlue},
        {R"("with": {"cloth": "#00f"}, "layers": [{"use": "room/bed#bed", "with": {"cloth": "#0f0"}}])",
         kGreen},
        {R"("layers": [{"use": "room/bed#bed", "with": {"cloth": "cloths#plain"}, "at": [20, 0]},
                       {"use": "room/bed#bed", "with": {"cloth": "cloths#plain", "ground": "#00f"}}])",
         kBlue},
    };
    for (const auto& [layer, color] : cases) {
        EXPECT_EQ(render(R"({"size": [10, 10], )" + layer + "}").row(5)[5], color) << layer;
    }
}

TEST_F(Recipes, PlaceDrawingsWhereTheyAreAskedFor) {
    draw("shapes", R"svg(
        <rect id="block" width="20" height="10" fill="#f00" stroke="none"/>
        <g id="shifted" transform="translate(10)"><use href="#block" y="5"/></g>
        <clipPath id="inside"><use href="#shifted" x="10"/></clipPath>
        <rect id="clipped" width="500" height="500" fill="#f00" clip-path="url(#inside)"/>
        <symbol id="panel" overflow="visible"><rect width="100%" height="100%"/></symbol>
        <symbol id="tagged" overflow="visible"><use href="#block" x="50%" y="100%"/></symbol>)svg");
    // First row: the 20 by 10 block is scaled to 40 by 10, then turned about its origin to x -10
    // to 0 and y 0 to 40, then moved by 50 and 10. The panel fills its 60 by 30 box and its stroke
    // of 4 adds 2 on each side. The last row enlarges 20 by 10 four times to 80 by 40 and centres
    // it in the height: 10 + (80 - 40) / 2 = 30.
    const std::pair<std::string, std::array<int, 4>> cases[] = {
        {R"("use": "shapes#block", "at": [50, 10], "rotate": 90, "scale": [2, 1])", {40, 10, 10, 40}},
        {R"("use": "shapes#block", "view": [-10, -10, 50, 50])", {20, 20, 40, 20}},
        {R"("use": "shapes#block", "density": 2)", {0, 0, 40, 20}},
        {R"x("use": "shapes#shifted", "move": {"block": "scale(2)"})x", {10, 5, 40, 20}},
        {R"("use": "shapes#clipped")", {20, 5, 20, 10}},
        {R"("use": "shapes#panel", "box": [10, 20, 60, 30])", {8, 18, 64, 34}},
        {R"("use": "shapes#tagged", "box": [10, 20, 60, 30])", {40, 50, 20, 10}},
        {R"("use": "shapes#clipped", "fit": [10, 10, 80, 80])", {10, 30, 80, 40}},
    };
    for (const auto& [layer, bounds] : cases) {
        EXPECT_EQ(boundsOf(render(R"({"size": [100, 100], )" + layer + "}")), bounds) << layer;
    }
}

TEST_F(Recipes, InkGrowsMoreSlowlyThanThePicture) {
    draw("lines", R"(<path id="line" d="M0,0H10"/><path id="rim" d="M0,0H10" stroke-width="24"/>
                     <path id="coat" d="M0,0H10" stroke="#f00"/>)");
    // The path is horizontal, so the height of its bounds is the thickness of the stroke.
    const auto thickness = [&](const std::string& id) {
        return render(R"({"size": [40, 200], "at": [0, 100], "scale": 4, "use": "lines#)" + id + "\"}")
            .bounds(0)
            .height;
    };
    // A stroke with a colour of its own scales in full, 4 * 4 = 16, while the usual outline only
    // doubles from 4 to 8. The rim of 24 counts as a body of 16 with an outline of 4 on both
    // sides, hence 64 + 16 = 80.
    EXPECT_EQ(thickness("coat"), 16);
    EXPECT_EQ(thickness("line"), 8);
    EXPECT_EQ(thickness("rim"), 16 * 4 + 2 * 8);
}

TEST_F(Recipes, TextIsCentredOnItsPlace) {
    const PixelRect ink =
        render(R"({"size": [200, 200], "text": "国<国\n国&国", "at": [100, 100], "fontSize": 40})").bounds(0);
    // More than twice the font size means that both lines were drawn; the line break is a JSON
    // escape inside the raw string.
    EXPECT_GT(ink.height, 80);
    EXPECT_NEAR(ink.x + ink.width / 2.0, 100, 2);
    EXPECT_NEAR(ink.y + ink.height / 2.0, 100, 2);
}

}  // namespace
}  // namespace bake
