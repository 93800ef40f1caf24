#include "engine/render/RenderTexture.h"

#include "engine/platform/MainThread.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

void renderToFile(const Node& node, int width, int height, const std::string& path,
                  std::function<void(bool saved)> callback) {
    Renderer& renderer = Renderer::current();
    const Transform upsideDown{1, 0, 0, -1, 0, static_cast<float>(height)};
    Image image = renderer.drawOffscreen(width, height, [&] { node.visit(renderer, upsideDown); });
    const bool saved = image.savePng(path);
    if (saved) textures::adopt(path, std::move(image));
    postToMainThread(std::bind_front(std::move(callback), saved));
}

}  // namespace engine
