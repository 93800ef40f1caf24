#pragma once

#include <jni.h>

#include "engine/platform/Java.h"

namespace jni {

/// The engine's way to the Java side over JNI. A call leaves neither a local reference nor a pending
/// exception behind. On a thread that the Java runtime does not know, every method is missing.
class Bridge : public engine::JavaBridge {
public:
    explicit Bridge(JavaVM& vm) : vm_(vm) {}

    engine::JavaResult callStatic(const engine::JavaCall& call) override;

private:
    JavaVM& vm_;
};

}  // namespace jni
