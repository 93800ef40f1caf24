#pragma once

#include "Classes/Ext/Activity.h"

namespace Ext::Installed {

/// Whether the app with this package name is on the device.
inline bool isInstalled(const std::string& packageName) {
    return Activity::ask("isInstalled", {packageName});
}

}  // namespace Ext::Installed
