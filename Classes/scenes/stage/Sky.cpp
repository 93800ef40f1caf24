/*
 * Shows the sky for a time of day by changing its picture and making one of three holder nodes
 * visible, which is filled with clouds or with the moon and stars. The weather table and holders_
 * share one index, so entry and holder at the same place belong together.
 */
#include "Classes/scenes/stage/Sky.h"

#include "Classes/common/Common.h"
#include "Classes/common/FillFormat.h"
#include "Classes/common/StageImage.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Chance.h"

using namespace engine;
using namespace common;

namespace {

// Null `clouds` marks the time that gets the moon and stars instead.
struct Weather {
    TimeDivision division;
    const char* picture;
    const char* clouds;
};

constexpr Weather kWeathers[] = {
    {TimeDivision::Day, "res/stage/main_stage_common/main_asa.png", "asa_kumo%d.png"},
    {TimeDivision::Evening, "res/stage/main_stage_common/main_yuu.png", "yuu_kumo%d.png"},
    {TimeDivision::Night, "res/stage/main_stage_common/main_yoru.png", nullptr},
};

// Adds 0 to 0.9 seconds to each least time, so a wait of 2 becomes 2.0 to 2.9. The draw is made
// once per call: each star picture keeps its own beat, but the two drift apart.
ActionPtr twinkle(const Sky::Twinkle& least) {
    constexpr int kDimOpacity = 50;
    const auto about = [](float seconds) { return seconds + randomBelow(10) / 10.0f; };
    const float wait = about(least.wait);
    const float dim = about(least.dim);
    const float brighten = about(least.brighten);
    return act::repeatForever(
        act::sequence(act::delay(wait), act::fadeTo(dim, kDimOpacity), act::fadeTo(brighten, 255)));
}

}  // namespace

Sky::Sky(Sprite& sky, const Night& night) : sky_(sky), night_(night) {
    // A weather added without a holder for it stops the build here.
    static_assert(std::size(kWeathers) == std::tuple_size_v<decltype(holders_)>);
    Node& cloud = sky.child("cloud");
    for (std::size_t index = 0; index < holders_.size(); ++index)
        holders_[index] = &cloud.child(timeKey(kWeathers[index].division));
}

void Sky::show(TimeDivision division) {
    for (std::size_t index = 0; index < holders_.size(); ++index) {
        const Weather& weather = kWeathers[index];
        Node& holder = *holders_[index];
        holder.setVisible(weather.division == division);
        if (!holder.isVisible()) continue;

        sky_.setPicture(weather.picture);
        if (weather.clouds) {
            Common::addCloud(holder, weather.clouds);
        } else if (holder.childCount() == 0) {
            // Filled just once, while empty; a second filling would put another moon over the
            // first.
            addMoonAndStars(holder);
        }
    }
}

void Sky::addMoonAndStars(Node& holder) const {
    auto& moon = holder.addChild(Sprite::create("yoru_tuki.png"));
    moon.setPosition(night_.moon);
    moon.setScale(night_.moonScale);

    int number = 0;
    for (const Twinkle& timing : night_.stars) {
        // The pictures are numbered from 1, in the order of the timings.
        auto& stars = holder.addChild(Sprite::create(fillFormat("main_yoru_hosi%d.png", ++number)));
        stars.setAnchor({0, 0});
        stars.runAction(twinkle(timing));
    }
}
