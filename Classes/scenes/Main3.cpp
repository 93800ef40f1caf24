/*
 * Supplies the garden's item slots and night sky through traits, and haunts its car; it keeps no
 * state of its own.
 */
#include "Classes/scenes/Main3.h"

namespace {

constexpr int kHorrorCar = 12;

constexpr Interior::Slot kSlots[] = {
    {"ground", "imgGround"},
    {"fence", "imgFence"},
    {"wood", "imgWood"},
    {"car", "imgCar"},
    {"planter", "imgPlanter"},
    {"table", "imgTable"},
    {"underFloor", "imgUnderFloor"},
    {"house", "imgHouse"},
    {"windowFrame", "imgWindowFrame"},
    {"veranda", "imgVeranda"},
};

constexpr StageTraits kGarden{
    .slots = kSlots,
    .night = {.moon = {363, 590}, .moonScale = 2, .stars = {{0.5f, 0.8f, 1.0f}, {0.5f, 1.5f, 1.0f}}},
    .movieCharacterId = 31,
    .firstHorrorNoise = 4,
    .lastHorrorNoise = 6,
};

}  // namespace

const StageTraits& Main3::traits() const { return kGarden; }

void Main3::startHorrors() {
    // The ghost is a child of the car's node. With any other car placed, nothing is started here.
    if (isPlaced("car", kHorrorCar)) horror::haunt(prop("imgCar").child("imgHorrorGhost"));
}
