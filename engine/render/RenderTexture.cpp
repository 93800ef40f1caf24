/*
 * Paints a node onto an offscreen surface and hands the pixels to `pngFiles::save`, callback
 * included.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/PngFiles.h"
#include "engine/render/Renderer.h"

namespace engine {

void renderToFile(const Node& node, int width, int height, const std::string& path,
                  std::function<void(bool saved)> callback) {
    Renderer& renderer = Renderer::current();
    // Turns y over: at height 100, a point at y 30 lands on row 70.
    const Transform upsideDown{1, 0, 0, -1, 0, static_cast<float>(height)};
    Image image = renderer.drawOffscreen(width, height, [&] { node.visit(renderer, upsideDown); });
    pngFiles::save(path, std::move(image), std::move(callback));
}

}  // namespace engine
