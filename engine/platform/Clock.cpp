#include "engine/platform/Clock.h"

namespace engine {
namespace {

std::function<std::int64_t()> scriptedClock;

}  // namespace

std::int64_t now() { return scriptedClock ? scriptedClock() : std::time(nullptr); }

void setClock(std::function<std::int64_t()> clock) { scriptedClock = std::move(clock); }

std::tm localTime(std::int64_t seconds) {
    tzset();  // localtime_r alone would miss a change of time zone
    const std::time_t time = seconds;
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

}  // namespace engine
