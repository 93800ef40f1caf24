#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Error.h"

/// For tests of the services: empty asset and writable directories, and the errors that were logged. An
/// error that the test does not take fails it.
class Sandbox : public testing::Test {
protected:
    Sandbox();
    ~Sandbox() override;

    void putAsset(const std::string& name, std::string_view bytes);
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }
    /// Runs the main thread's tasks until the condition holds; throws when it never does.
    static void runUntil(const std::function<bool()>& condition);

private:
    std::string root_;
    std::vector<std::string> errors_;
};

/// Matches a function that throws a DataError with these words in its message.
inline auto ThrowsDataError(const std::string& words) {
    return testing::ThrowsMessage<engine::DataError>(testing::HasSubstr(words));
}
