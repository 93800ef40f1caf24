#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/bake/Bake.h"
#include "tools/bake/picture/Image.h"

namespace bake {

inline constexpr uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff;

/// A small content folder of a test's own, and what is baked from it.
class Workshop : public testing::Test {
protected:
    Workshop();
    ~Workshop() override { std::filesystem::remove_all(folder); }

    void write(const std::string& source, const std::string& text) const;
    /// Writes "art/<name>.svg" with the usual root.
    void draw(const std::string& name, const std::string& elements) const;

    /// `more` adds to the plan after the content folder has.
    Report bake(const std::function<void(Plan&)>& more = [](Plan&) {}) const;
    Image render(const std::string& recipe) const;

    Bytes asset(const std::string& path) const;
    Image picture(const std::string& path) const;
    Json plist(const std::string& path) const;

    const std::string folder;
    Options options{folder + "/out", folder + "/cache", {folder + "/content/code"}};
};

}  // namespace bake
