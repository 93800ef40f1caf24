#include "Classes/Ext/NativeCallbacks.h"
#include "Classes/scenes/GameApp.h"
#include "engine/base/Log.h"
#include "engine/storage/Store.h"
#include "jni/Bridge.h"

namespace {

/// A C++ exception cannot pass through Java's frames, so it goes on as a Java one.
void deliver(JNIEnv& env, void (*callback)(), const char* name) {
    try {
        engine::StoreInput::handle(callback);
    } catch (const std::exception& error) {
        engine::logError("%s: %s", name, error.what());
        if (const jclass type = env.FindClass("java/lang/IllegalStateException")) env.ThrowNew(type, name);
    }
}

}  // namespace

/// The start-up hook: runs when the activity loads the library. What it makes lives as long as the process.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::log("main: creating the application");
    engine::setJavaBridge(new jni::Bridge(*vm));
    new GameApp;
    return JNI_VERSION_1_6;
}

#define PASTE(prefix, method) prefix##method
#define NATIVE_NAME(prefix, method) PASTE(prefix, method)
#define EXPORT_CALLBACK(method)                                                                            \
    extern "C" JNIEXPORT void JNICALL NATIVE_NAME(MOSSBELL_NATIVE_PREFIX, method)(JNIEnv * env, jobject) { \
        deliver(*env, Ext::method, #method);                                                               \
    }

EXPORT_CALLBACK(movieStartPlaying)
EXPORT_CALLBACK(movieFailedPlaying)
EXPORT_CALLBACK(movieFinishedPlaying)
EXPORT_CALLBACK(movieAdClose)
EXPORT_CALLBACK(postShareNotification)
