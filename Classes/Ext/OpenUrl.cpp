/*
 * Hands a link to the Java activity; the pointer must not be null, since it becomes a std::string.
 */
#include "Classes/Ext/OpenUrl.h"

#include "Classes/Ext/Activity.h"

int showOpenUrlJni(const char* url) { return Ext::Activity::call("showOpenUrl", {url}); }
