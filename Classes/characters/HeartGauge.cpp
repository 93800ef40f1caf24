/*
 * Builds the bar and the label into the layout's heart frame and drives them together with the
 * lamps.
 */
#include "Classes/characters/HeartGauge.h"

#include "Classes/common/Labels.h"

using namespace engine;

HeartGauge::HeartGauge(Node& holder)
    : frame_(holder.child<Sprite>("imgHeartFrame")),
      lamps_(holder.child("points")),
      bar_(frame_.addChild(ProgressBar::create("heart_gage.png", ProgressBar::From::Bottom))),
      label_(frame_.addChild(Label::create(common::kMainFont, "0%"))) {
    bar_.setPosition(frame_.contentSize().center());
    bar_.setPercentage(1);
    label_.setName("labelPercent");
    label_.setPosition(bar_.position());
    label_.setScale(0.44f);
    label_.setColor({0, 0, 0});
}

void HeartGauge::setVisible(bool visible) {
    // The bar and the label are children of the frame and vanish with it; the lamps need a call of
    // their own.
    frame_.setVisible(visible);
    lamps_.setVisible(visible);
}

void HeartGauge::setPercentage(float percentage) {
    bar_.setPercentage(percentage);
    // Reads the value back from the bar, so the label shows what the bar accepted.
    setLabel(bar_.percentage());
}

void HeartGauge::setLabel(float percentage) {
    // The cast cuts the fraction off: 99.9 reads "99%", and "100%" appears only for a full level.
    label_.setText(std::to_string(static_cast<int>(percentage)) + "%");
}

void HeartGauge::lightLamps(int count) {
    for (int i = 1; i <= std::min(count, lamps_.childCount()); ++i)
        setCatMark(lamps_.child<Sprite>("point" + std::to_string(i)));
}
