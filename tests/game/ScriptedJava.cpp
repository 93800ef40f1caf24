/*
 * Answers the game's calls into Java from fields that a test sets, and records them for later
 * checks.
 */
#include "tests/game/ScriptedJava.h"

using namespace engine;

JavaResult ScriptedJava::callStatic(const JavaCall& call) {
    // A method listed as missing gets an empty result and leaves no record, so callsOf() does not
    // show the attempt.
    if (missingMethods.contains(call.method)) return {};
    calls.push_back(call);
    if (call.method == "adfurikunCanShowVideo") return {true, videoReady};
    if (call.method == "isInstalled") return {true, installedApps.contains(call.arguments.at(0))};
    if (call.method == "getUniqueId") return {true, uniqueId};
    if (call.method == "getVersionNo") return {true, std::string("1.0")};
    return {true};
}

std::vector<std::vector<std::string>> ScriptedJava::callsOf(std::string_view method) const {
    std::vector<std::vector<std::string>> found;
    for (const JavaCall& call : calls) {
        if (call.method == method) found.push_back(call.arguments);
    }
    return found;
}
