#pragma once

#include <string>
#include <vector>

/// Calls static methods of the app's Java activity. A missing method is skipped without a word.
namespace Ext::Activity {

/// Calls a method that returns nothing; the result is whether the call could be made.
bool call(const char* method, std::vector<std::string> arguments = {});
/// Calls a method that returns a boolean; false when it is missing.
bool ask(const char* method, std::vector<std::string> arguments = {});

}  // namespace Ext::Activity
