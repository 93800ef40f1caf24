#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the window: the base of screens and dialogs.
class Layer : public Node {
public:
    bool init() override;
};

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    static RefPtr<ColorLayer> create(Color color, int opacity);

protected:
    void draw(Renderer& renderer, const Transform& toTarget, float alpha) const override;
};

/// The root of what the director runs. Its child 0 is the camera.
class Scene : public Layer {
public:
    static RefPtr<Scene> create() { return make<Scene>(); }
    bool init() override;
};

}  // namespace engine
