#pragma once

#include <set>

#include "engine/platform/Java.h"

/// The Java side as a script: it notes every call, and answers as it is told.
struct ScriptedJava : engine::JavaBridge {
    engine::JavaResult callStatic(const engine::JavaCall& call) override;
    /// The arguments of each call of that method.
    std::vector<std::vector<std::string>> callsOf(std::string_view method) const;

    std::vector<engine::JavaCall> calls;
    std::set<std::string> missingMethods;
    std::set<std::string> installedApps;
    bool videoReady = false;
    std::string uniqueId = "install-1";
};
