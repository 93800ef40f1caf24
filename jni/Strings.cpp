/*
 * Converts strings between UTF-8 and Java's UTF-16, repairing malformed input before each
 * conversion because the checked utf8cpp converters throw on it.
 */
#include "jni/Strings.h"

#include <utf8cpp/utf8.h>

#include <vector>

namespace jni {
namespace {

constexpr jchar kReplacement = 0xfffd;

bool isLead(jchar unit) { return (unit & 0xfc00) == 0xd800; }
bool isTrail(jchar unit) { return (unit & 0xfc00) == 0xdc00; }

// Keeps a lead followed by a trail and replaces any other surrogate: d83d de00 stays, while d83d
// 0041 becomes fffd 0041. Skipping the trail of a pair keeps it from being taken for a lone one.
void replaceLoneSurrogates(std::vector<jchar>& units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (isLead(units[i]) && i + 1 < units.size() && isTrail(units[i + 1])) {
            ++i;
        } else if (isLead(units[i]) || isTrail(units[i])) {
            units[i] = kReplacement;
        }
    }
}

}  // namespace

jstring toJava(JNIEnv& env, const std::string& text) {
    const std::u16string units = utf8::utf8to16(utf8::replace_invalid(text));
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJava(JNIEnv& env, jstring text) {
    const jsize length = text ? env.GetStringLength(text) : 0;
    if (length == 0) return {};
    std::vector<jchar> units(length);
    // The region is copied into our own buffer, so nothing has to be released.
    env.GetStringRegion(text, 0, length, units.data());
    replaceLoneSurrogates(units);
    std::string result;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(result));
    return result;
}

}  // namespace jni
