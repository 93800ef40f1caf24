#pragma once

#include <exception>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

struct SDL_Texture;

namespace engine {

/// A picture file that can be drawn. Its pixels are read when they are needed and may be given up again, so
/// the pages of a sheet that nothing shows cost neither time nor memory.
class Texture : public Ref {
public:
    explicit Texture(std::string file) : file_(std::move(file)) {}
    /// For a picture that was just written to the file: its first load takes these pixels instead.
    Texture(std::string file, Image written)
        : file_(std::move(file)), written_(std::make_unique<Image>(std::move(written))) {}
    ~Texture() override;

    /// Brings the pixels to the renderer unless they are there. A missing file, or a damaged download, logs
    /// an error, once; a damaged installed file throws DataError.
    bool load();
    /// As `load` for each, but the files are decoded on the workers, several at a time, while their pixels
    /// are uploaded and their errors logged here, in this order.
    static void loadTogether(const std::vector<Texture*>& textures);
    /// Starts decoding the file on a worker, so that the first `load` finds it decoded: for the pictures of
    /// the first frame, while the window opens. A missing file is left to `load`, which tells it.
    void decodeAhead();
    /// Whether `load` would read the file.
    bool isUnloaded() const { return state_ == State::Unloaded; }
    /// Finds out the size, if possible without loading: many pictures are hidden, or replaced before they are
    /// ever drawn.
    bool measure();
    void unload();
    /// The frame in which `load` was last called.
    std::uint64_t lastUse() const { return lastUse_; }
    std::size_t loadedBytes() const;

    /// In pixels; known once measured.
    Size size() const { return size_; }

    // Known once loaded, in pixels from the top left corner.
    /// The picture without its transparent margins, which are neither kept nor drawn.
    Rect content() const { return content_; }
    bool isOpaque() const { return opaque_; }
    /// The pixels of `content`; null when there are none.
    SDL_Texture* pixels() const { return pixels_; }

    /// What the decoding of a file gives, on whichever thread it ran.
    struct Decoded {
        Image image;
        Placement placement;
        /// In the image's pixels.
        Rect content;
        bool opaque = false;
        std::exception_ptr error;
    };

private:
    enum class State { Unloaded, Loaded, Broken };
    struct Ahead {
        Decoded decoded;
        std::future<void> done;
    };

    /// Touches nothing but the file, this texture's written picture, what was decoded ahead and `into`.
    void decode(Decoded& into);
    /// Reads the file at `path`, which is the texture's, found.
    void decodeFrom(const std::string& path, Decoded& into);
    /// Takes the size from the file's header unless it is known.
    void measureByHeader();
    /// How many pixels the file can hold, by its header; nothing known counts as none.
    std::size_t pixelsAtMost();
    void finishLoading(const Decoded& decoded);
    /// The error of decoding or uploading, if any, which is left to `fail`.
    std::exception_ptr uploadDecoded(const Decoded& decoded);
    /// Logs an error of this texture, or throws it for a broken installation.
    void fail(const std::exception_ptr& error);
    void upload(const Decoded& decoded);

    std::string file_;
    std::unique_ptr<Image> written_;
    std::unique_ptr<Ahead> ahead_;
    State state_ = State::Unloaded;
    std::uint64_t lastUse_ = 0;
    Size size_;
    Rect content_;
    bool opaque_ = false;
    SDL_Texture* pixels_ = nullptr;
};

/// The textures by file name.
namespace textures {

/// How many bytes of pixels stay loaded, unless a single frame shows more.
constexpr std::size_t kBudget = 96'000'000;
/// How many bytes of pixels a purge spares: enough for a dialog that is closed and opened again.
constexpr std::size_t kSpared = 32'000'000;
/// After that many frames in which no file was read, the memory that was freed goes back to the system.
constexpr int kQuietFrames = 60;

/// The cached texture of a file, loaded or not.
RefPtr<Texture> get(const std::string& file);
/// Makes the next `get` read the file again.
void forget(const std::string& file);
/// As `forget`, for a file that now holds this picture: the next `get` shows it without reading the file.
void adopt(const std::string& file, Image picture);
/// Drops the textures that no sprite, frame, animation or font holds, but for those shown last.
void purgeUnused();
/// Unloads what has gone unused the longest, until the budget is kept.
void endFrame();
void clear();

}  // namespace textures
}  // namespace engine
