/*
 * Adds the sheet for each holder and removes it with the last one.
 */
#include "Classes/common/HeldSheet.h"

#include <map>

#include "engine/render/SpriteFrame.h"

namespace common {
namespace {

std::map<std::string, int> holders;

}  // namespace

HeldSheet::HeldSheet(std::string file) : file_(std::move(file)) {
    engine::frames::addSheet(file_);
    ++holders[file_];
}

HeldSheet::~HeldSheet() {
    // The entry stays at 0 for later holders.
    if (--holders[file_] == 0) engine::frames::removeSheet(file_);
}

}  // namespace common
