#pragma once

#include <string>

extern "C" int showOpenUrlJni(const char* url);

namespace Ext::OpenUrl {

/// Opens a link in the browser or the store.
inline void show(const std::string& url) { showOpenUrlJni(url.c_str()); }

}  // namespace Ext::OpenUrl
