#pragma once

#include <string>

namespace common {

/// Keeps a sprite sheet in the frame cache for as long as its owner lives. Holders are counted, since a
/// closed dialog lives to the end of its frame, in which another of its kind may open.
class HeldSheet {
public:
    explicit HeldSheet(std::string file);
    ~HeldSheet();
    HeldSheet(const HeldSheet&) = delete;
    HeldSheet& operator=(const HeldSheet&) = delete;

private:
    std::string file_;
};

}  // namespace common
