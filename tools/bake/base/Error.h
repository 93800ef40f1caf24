#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// What is wrong with a source, in words for the person who wrote it.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `work` and puts `place` (a file, a node, a frame) in front of whatever it throws.
template <class Work>
decltype(auto) within(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw Error(place + ": " + error.what());
    }
}

}  // namespace bake
