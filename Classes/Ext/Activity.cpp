/*
 * Builds a JNI signature for a static activity method whose parameters are all strings, then calls
 * it through callJava.
 */
#include "Classes/Ext/Activity.h"

#include "Classes/common/Settings.h"
#include "engine/platform/Java.h"

using namespace engine;

namespace Ext::Activity {
namespace {

// The signature must match the Java declaration exactly. Two arguments and 'Z' give
// "(Ljava/lang/String;Ljava/lang/String;)Z"; no arguments and 'V' give "()V".
JavaResult invoke(const char* method, std::vector<std::string> arguments, char resultType) {
    std::string signature = "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) signature += "Ljava/lang/String;";
    return callJava(
        {common::settings::kActivityClass, method, signature + ')' + resultType, std::move(arguments)});
}

}  // namespace

bool call(const char* method, std::vector<std::string> arguments) {
    return invoke(method, std::move(arguments), 'V').called;
}
bool ask(const char* method, std::vector<std::string> arguments) {
    return invoke(method, std::move(arguments), 'Z').asBool();
}

}  // namespace Ext::Activity
