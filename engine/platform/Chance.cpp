#include "engine/platform/Chance.h"

#include <random>

namespace engine {
namespace {

std::function<std::uint32_t()> scriptedChance;

}  // namespace

std::uint32_t randomBits() {
    static std::mt19937 generator(std::random_device{}());
    return scriptedChance ? scriptedChance() : generator();
}

int randomBelow(int n) { return n > 0 ? static_cast<int>(randomBits() % n) : 0; }

void setChance(std::function<std::uint32_t()> chance) { scriptedChance = std::move(chance); }

}  // namespace engine
