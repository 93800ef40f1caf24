/*
 * Looks up a static Java method by name and signature, converts the arguments, calls it and turns
 * the outcome into a JavaResult. A failure on the way gives an empty result, and a scope object
 * cleans up on each return after the environment is found.
 */
#include "jni/Bridge.h"

#include "engine/base/Log.h"
#include "jni/Strings.h"

using namespace engine;

namespace jni {
namespace {

/// Ends the local references made, and the exception thrown, while it lives.
class CallScope {
public:
    CallScope(JNIEnv& env, std::size_t references)
        : env_(env), open_(env.PushLocalFrame(static_cast<jint>(references)) == JNI_OK) {}
    CallScope(const CallScope&) = delete;
    ~CallScope() {
        // A failed push leaves an OutOfMemoryError pending, so the exception is cleared even when
        // there is no frame to pop.
        env_.ExceptionClear();
        if (open_) env_.PopLocalFrame(nullptr);
    }

    explicit operator bool() const { return open_; }

private:
    JNIEnv& env_;
    bool open_;
};

// The end of the signature chooses the JNI call; a return type other than void, boolean or String
// gives an empty result without calling.
JavaResult invoke(JNIEnv& env, const JavaCall& call, jclass type, jmethodID method, const jvalue* arguments) {
    JavaResult result{.called = true};
    if (call.signature.ends_with(")V")) {
        env.CallStaticVoidMethodA(type, method, arguments);
    } else if (call.signature.ends_with(")Z")) {
        result.value = env.CallStaticBooleanMethodA(type, method, arguments) == JNI_TRUE;
    } else if (call.signature.ends_with(")Ljava/lang/String;")) {
        const jobject text = env.CallStaticObjectMethodA(type, method, arguments);
        if (!env.ExceptionCheck()) result.value = fromJava(env, static_cast<jstring>(text));
    } else {
        return {};
    }
    if (!env.ExceptionCheck()) return result;
    log("%s.%s threw an exception", call.classPath.c_str(), call.method.c_str());
    return {};
}

}  // namespace

JavaResult Bridge::callStatic(const JavaCall& call) {
    void* current = nullptr;
    if (vm_.GetEnv(&current, JNI_VERSION_1_6) != JNI_OK) return {};
    JNIEnv& env = *static_cast<JNIEnv*>(current);

    const CallScope scope(env, call.arguments.size() + 2);  // and the class and the result
    const jclass type = scope ? env.FindClass(call.classPath.c_str()) : nullptr;
    const jmethodID method =
        type ? env.GetStaticMethodID(type, call.method.c_str(), call.signature.c_str()) : nullptr;
    // A failed lookup leaves an exception pending, which the scope clears on return.
    if (!method) return {};

    std::vector<jvalue> arguments;
    for (const std::string& text : call.arguments) {
        arguments.push_back({.l = toJava(env, text)});
        // No more strings may be made while the exception of the failed one is pending.
        if (!arguments.back().l) return {};
    }
    return invoke(env, call, type, method, arguments.data());
}

}  // namespace jni
