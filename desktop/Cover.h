#pragma once

#include "engine/scene/Layer.h"

namespace desktop {

/// A layout that lies over the whole game, as another app's screen would on a phone. It takes every touch,
/// and the scene stands still beneath it.
class Cover : public engine::Layer {
public:
    bool init(const std::string& layoutFile);
    void onEnter() override;
    void onExit() override;

    engine::Node& layout() const { return *layout_; }

private:
    static inline int openCount_ = 0;

    engine::Node* layout_ = nullptr;
};

/// A cover that one tap closes, wherever it falls.
class Card : public Cover {
public:
    static Card& show(const std::string& layoutFile);

    void onTouchEnded(const engine::Touch&) override { removeFromParent(); }
};

}  // namespace desktop
