/*
 * Passes calls to the bridge that is set and reads their results by type; without a bridge, the
 * result is one that was not called.
 */
#include "engine/platform/Java.h"

namespace engine {
namespace {

JavaBridge* currentBridge = nullptr;

}  // namespace

bool JavaResult::asBool() const {
    const auto* flag = std::get_if<bool>(&value);
    return flag && *flag;
}

std::string JavaResult::asString() const {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "";
}

void setJavaBridge(JavaBridge* bridge) { currentBridge = bridge; }

JavaResult callJava(const JavaCall& call) {
    return currentBridge ? currentBridge->callStatic(call) : JavaResult{};
}

}  // namespace engine
