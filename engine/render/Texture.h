#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// A picture file that can be drawn. It is decoded when first needed, so the pages of a sheet that nothing
/// shows cost neither time nor memory.
class Texture : public Ref {
public:
    explicit Texture(std::string file) : file_(std::move(file)) {}
    ~Texture() override;

    /// Decodes the file if that is still to do. A missing or damaged one logs an error, once.
    bool load();
    /// In pixels; known once loaded.
    Size size() const { return size_; }
    bool isOpaque() const { return opaque_; }
    /// Null when there is nothing to draw.
    SDL_Texture* upload(SDL_Renderer* renderer);

private:
    std::string file_;
    std::optional<bool> loaded_;
    Size size_;
    bool opaque_ = false;
    Image image_;
    SDL_Texture* uploaded_ = nullptr;
};

/// The textures by file name.
namespace textures {

/// The cached texture of a file, loaded or not.
RefPtr<Texture> get(const std::string& file);
/// Makes the next `get` read the file again.
void forget(const std::string& file);
/// Drops the textures that no sprite, frame, animation or font holds.
void purgeUnused();

}  // namespace textures
}  // namespace engine
