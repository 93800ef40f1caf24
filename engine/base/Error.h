#pragma once

#include <stdexcept>

namespace engine {

/// Data that the game needs is missing or malformed. The message names the file and the key.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
