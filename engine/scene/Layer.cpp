/*
 * Gives layers the window's size when they are initialised, so a later change of the design size
 * does not reach existing ones.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

bool Layer::init() {
    setContentSize(Director::instance().winSize());
    return true;
}

RefPtr<ColorLayer> ColorLayer::create(Color color, int opacity) {
    auto layer = make<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(opacity);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Transform& toTarget, float alpha) const {
    renderer.fill(toTarget.bounds({0, 0, contentSize().width, contentSize().height}), color(), alpha);
}

bool Scene::init() {
    // Added before anything else, to take index 0.
    addChild(Node::create()).setName("camera");
    return Layer::init();
}

}  // namespace engine
