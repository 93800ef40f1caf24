#pragma once

#include <jni.h>

#include <string>

/// Text goes to and from Java as UTF-16. JNI's own "UTF" functions use a variant of UTF-8 that spells NUL and
/// emoji differently. Whatever is malformed becomes U+FFFD.
namespace jni {

/// A local reference; null, with an exception pending, when Java is out of memory.
jstring toJava(JNIEnv& env, const std::string& text);
/// Empty for null.
std::string fromJava(JNIEnv& env, jstring text);

}  // namespace jni
