#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

namespace content {

// Named here because the test library has a `Value` too.
using engine::Value;
using Names = std::set<std::string>;

/// The baked assets, read as the game reads them.
class Baked : public testing::Test {
protected:
    Baked();

    const engine::ValueMap& room(int no) const { return rooms_.at(no).asMap(); }
    const engine::ValueMap& cat(int id) const { return cats_.at(id); }
    const std::map<int, engine::ValueMap>& cats() const { return cats_; }

    /// The items of a category by number. Throws when the stage has no such category.
    const engine::ValueMap& items(int stage, const std::string& key) const;

    /// Every picture that an image entry can name, in the order of the times of day or of the items.
    std::vector<std::string> picturesOf(const Value& entry, int stage) const;

private:
    engine::ValueMap rooms_;
    std::map<int, engine::ValueMap> cats_;
};

inline int stageOf(int cat) { return (cat - 1) / 10 + 1; }

/// The frames of the sheets together. Fails the test when a page's picture is missing.
Names framesOf(const std::vector<std::string>& sheets);

/// The frames that are in the cache on every screen.
Names coldStartFrames();

std::string sheetOfCat(int id);

}  // namespace content
