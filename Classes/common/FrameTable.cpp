/*
 * Turns each step of a motion into a row of picture path and count, in the same order.
 */
#include "Classes/common/FrameTable.h"

using namespace engine;

namespace common {

std::vector<Animation::Row> frameTableOf(const Motion& motion, const std::function<int()>& drawCount) {
    std::vector<Animation::Row> table;
    for (const Value& step : motion.at("imgs").asVector()) {
        const Value& count = step.asMap().at("count");
        // Draws happen here, so the finished table holds plain numbers.
        table.push_back(
            {step.asMap().at("path").asString(), count.asString() == "rand" ? drawCount() : count.asInt()});
    }
    return table;
}

}  // namespace common
