/*
 * Supplies the living room's item slots and night sky through traits, and drives its two haunted
 * items. The television's noise follows the placed item alone, while the telephone starts ringing
 * in startHorrors and is silenced by switchItemEffects. Both use pointers that onEnter sets.
 */
#include "Classes/scenes/Main2.h"

using namespace engine;

namespace {

constexpr int kHorrorTelevision = 5;
constexpr int kHorrorTelephone = 10;

constexpr Interior::Slot kSlots[] = {
    {"floor", "imgMainFloor"},
    {"wall", "imgMainWall"},
    {"windowFrame", "imgWindowFrame"},
    {"curtain", "imgCurtain"},
    {"pictureStand", "imgPictureStand"},
    {"electrical", "imgElectrical"},
    {"sofaNext", "imgNextSofa"},
    {"sofa", "imgSofa"},
    {"cushion", "imgCushion"},
    {"wallItem", "imgWallItem"},
    {"table", "imgTable"},
    {"zabuton", "imgZabuton"},
};

constexpr StageTraits kLivingRoom{
    .slots = kSlots,
    .night = {.moon = {113, 535}, .stars = {{1.5f, 0.8f, 1.2f}, {0.8f, 1.5f, 0.8f}}},
    .movieCharacterId = 32,
    .firstHorrorNoise = 1,
    .lastHorrorNoise = 4,
};

}  // namespace

const StageTraits& Main2::traits() const { return kLivingRoom; }

void Main2::onEnter() {
    TracedLayer::onEnter();
    television_ = &prop("imgWallItem").child<Sprite>("imgHorrorTV");
    telephone_ = &addChild(horror::Telephone::create(prop("imgPictureStand").child<Button>("btnHorrorTel")));
}

void Main2::switchItemEffects() {
    // Passes the result either way, so swapping the item also turns the noise off.
    horror::setTelevisionNoise(*television_, isPlaced("wallItem", kHorrorTelevision));
    // Only silences: placing the haunted telephone does not make it ring until startHorrors runs.
    if (!isPlaced("pictureStand", kHorrorTelephone)) telephone_->silence();
}

void Main2::startHorrors() {
    maybeSlideInFigure(100, 147);
    if (isPlaced("pictureStand", kHorrorTelephone)) telephone_->ring();
}
