#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A call of a static method on the Java side. Its parameters are all strings.
struct JavaCall {
    std::string classPath;  ///< With slashes, as "com/example/Thing".
    std::string method;
    std::string signature;  ///< In JNI's notation, as "(Ljava/lang/String;)Z".
    std::vector<std::string> arguments = {};
};

struct JavaResult {
    bool called = false;  ///< False when the class or the method is missing, or when it threw.
    std::variant<std::monostate, bool, std::string> value = {};

    /// False unless the method returned true.
    bool asBool() const;
    /// Empty unless the method returned a string.
    std::string asString() const;
};

/// The way to the Java side: JNI on a phone, a stand-in elsewhere.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    virtual JavaResult callStatic(const JavaCall& call) = 0;
};

/// The bridge is not owned. Without one, every method is missing.
void setJavaBridge(JavaBridge* bridge);
JavaResult callJava(const JavaCall& call);

}  // namespace engine
