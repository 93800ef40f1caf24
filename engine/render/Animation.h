#pragma once

#include <memory>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

struct Animation;
using AnimationPtr = std::shared_ptr<const Animation>;

/// Pictures shown one after another, each for the same time. act::animate plays it.
struct Animation {
    enum class End { KeepsLastFrame, RestoresFrame };

    /// A row of a frame table: a picture (a frame, or a file under "res/") and how many frames it lasts.
    struct Row {
        std::string picture;
        int count = 1;
    };

    /// A picture that is missing logs an error and is left out.
    static AnimationPtr create(const std::vector<Row>& table, float frameTime, End end);

    std::vector<SpriteFrame> frames;
    float frameTime = 0;
    End end = End::KeepsLastFrame;
};

/// The animation cache.
namespace animations {

/// Null when there is none of that name.
AnimationPtr find(const std::string& name);
void add(const std::string& name, AnimationPtr animation);
void remove(const std::string& name);
void clear();

}  // namespace animations
}  // namespace engine
