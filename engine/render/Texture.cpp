#include "engine/render/Texture.h"

#include <SDL.h>
#include <malloc.h>

#include <condition_variable>
#include <mutex>
#include <numeric>
#include <unordered_map>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/Workers.h"
#include "engine/render/Decoders.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

std::unordered_map<std::string, RefPtr<Texture>> cache;
std::uint64_t frame = 0;
std::size_t allLoadedBytes = 0;
std::uint64_t frameOfLastRead = 0;

// Decoding buffers, used again and again, since fresh memory can cost more than the decoding that fills it.
Texture::Decoded mainThreadBuffer;
/// One for each worker and one more, so that the workers go on while a picture is uploaded.
std::vector<Texture::Decoded> buffers;
/// A buffer that has grown larger, for a sheet's page or a whole screen, is given up at once: several of
/// them kept would be much of the memory that the game needs.
constexpr std::size_t kMostPixelsKept = 1024 * 1024;
/// How many pixels may be decoded and not yet uploaded, unless a single picture has more.
constexpr std::size_t kPixelsInFlight = 6 * 1024 * 1024;

void giveUpIfLarge(Texture::Decoded& buffer) {
    if (buffer.image.pixels.capacity() > kMostPixelsKept) buffer = {};
}

bool shows(std::uint32_t pixel) { return pixel >> 24 != 0; }

/// Keeps one transparent pixel all round, which the filtering of a scaled edge blends into.
Rect contentOf(const Image& image) {
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* row = image.row(y);
        const int first = static_cast<int>(std::find_if(row, row + image.width, shows) - row);
        if (first == image.width) continue;
        int end = image.width;
        while (end > right && !shows(row[end - 1])) --end;
        left = std::min(left, first);
        right = end;
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (bottom == 0) return {};
    return overlap({float(left - 1), float(top - 1), float(right - left + 2), float(bottom - top + 2)},
                   {0, 0, float(image.width), float(image.height)});
}

bool isHeld(const Texture& texture) { return texture.referenceCount() > 1; }

/// Of the textures that qualify, unloads all but the last used `keptBytes` and what is on the screen.
void unloadOldest(std::size_t keptBytes, bool (*qualifies)(const Texture&)) {
    std::vector<Texture*> newestFirst;
    for (const auto& [file, texture] : cache) {
        if (texture->pixels() && qualifies(*texture)) newestFirst.push_back(texture.get());
    }
    std::ranges::sort(newestFirst, std::greater(), &Texture::lastUse);
    std::size_t bytes = 0;
    for (Texture* texture : newestFirst) {
        bytes += texture->loadedBytes();
        if (bytes > keptBytes && !(isHeld(*texture) && texture->lastUse() == frame)) texture->unload();
    }
}

}  // namespace

bool Texture::load() {
    lastUse_ = frame;
    if (state_ == State::Unloaded) {
        decode(mainThreadBuffer);
        finishLoading(mainThreadBuffer);
        giveUpIfLarge(mainThreadBuffer);
    }
    return state_ == State::Loaded;
}

void Texture::loadTogether(const std::vector<Texture*>& textures) {
    if (buffers.empty()) buffers.resize(workers::count() + 1);
    // The largest first, so that the workers end together rather than one of them on a large picture.
    std::vector<std::size_t> order(textures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(),
                             [&](std::size_t index) { return textures[index]->pixelsAtMost(); });

    // A buffer is handed on once its picture is uploaded, and a large picture waits for room, which bounds
    // the memory of a frame that shows many.
    struct Slot {
        std::size_t index = 0;
        std::future<void> job;
        std::exception_ptr failure;
    };
    std::vector<Slot> slots(std::min(buffers.size(), textures.size()));
    std::vector<std::size_t> idle(slots.size());
    std::iota(idle.begin(), idle.end(), 0);
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::size_t> finished;
    finished.reserve(slots.size());  // so that a worker's report cannot fail
    std::size_t started = 0;
    std::size_t pixelsInFlight = 0;
    const auto startWhatFits = [&] {
        while (started < order.size() && !idle.empty()) {
            Texture* texture = textures[order[started]];
            if (pixelsInFlight > 0 && pixelsInFlight + texture->pixelsAtMost() > kPixelsInFlight) return;
            const std::size_t slotNo = idle.back();
            idle.pop_back();
            slots[slotNo].index = order[started++];
            pixelsInFlight += texture->pixelsAtMost();
            slots[slotNo].job = workers::run([&, texture, slotNo] {
                Decoded& buffer = buffers[slotNo];
                try {
                    texture->decode(buffer);
                } catch (...) {
                    slots[slotNo].failure = std::current_exception();
                }
                const std::lock_guard lock(mutex);
                finished.push_back(slotNo);
                changed.notify_one();
            });
        }
    };

    // Pictures are uploaded as they come, and their errors told afterwards in the order of `textures`.
    std::vector<std::exception_ptr> errors(textures.size());
    std::exception_ptr failure;
    for (std::size_t done = 0; done < started || (started < order.size() && !failure); ++done) {
        if (!failure) startWhatFits();
        std::size_t slotNo = 0;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return !finished.empty(); });
            slotNo = finished.back();
            finished.pop_back();
        }
        Slot& slot = slots[slotNo];
        slot.job.get();
        Texture& texture = *textures[slot.index];
        Decoded& buffer = buffers[slotNo];
        texture.lastUse_ = frame;
        pixelsInFlight -= texture.pixelsAtMost();
        if (slot.failure && !failure) failure = slot.failure;
        if (!slot.failure) errors[slot.index] = texture.uploadDecoded(buffer);
        giveUpIfLarge(buffer);
        idle.push_back(slotNo);
    }
    if (failure) std::rethrow_exception(failure);
    for (std::size_t index = 0; index < textures.size(); ++index) {
        if (errors[index]) textures[index]->fail(errors[index]);
    }
}

void Texture::measureByHeader() {
    if (size_ == Size{}) size_ = Image::sizeOf(file_).value_or(Size{});
}

std::size_t Texture::pixelsAtMost() {
    measureByHeader();
    return static_cast<std::size_t>(size_.width * size_.height);
}

bool Texture::measure() {
    // Downloaded pictures too are taken at their header's word: their package is checked in full when it is
    // installed, and one that fails to decode later is still logged and left out when it is drawn.
    // A picture that was just written is its own word: the file may still hold the one before it.
    if (written_) size_ = {static_cast<float>(written_->width), static_cast<float>(written_->height)};
    measureByHeader();
    return size_ != Size{} || load();
}

Texture::~Texture() {
    if (ahead_) ahead_->done.wait();
    unload();
}

void Texture::decodeAhead() {
    if (state_ != State::Unloaded || ahead_ || written_) return;
    // Found here, since the search paths may change while the worker reads.
    const std::string path = files::resolve(file_);
    if (path.empty()) return;
    ahead_ = std::make_unique<Ahead>();
    ahead_->done = workers::run([this, path, &into = ahead_->decoded] { decodeFrom(path, into); });
}

void Texture::decode(Decoded& into) {
    if (!ahead_) return decodeFrom(file_, into);
    const std::unique_ptr<Ahead> ahead = std::move(ahead_);
    // What a decoding may throw besides a damaged file, such as running out of memory, goes on from here.
    ahead->done.get();
    std::swap(into, ahead->decoded);
}

void Texture::decodeFrom(const std::string& path, Decoded& into) {
    try {
        into.error = nullptr;
        if (written_) {
            into.image = std::move(*written_);
            written_.reset();
            into.placement = {0, 0, into.image.width, into.image.height};
        } else {
            into.placement = decoders::decode(files::read(path), file_, into.image);
        }
        into.content = contentOf(into.image);
        into.opaque =
            std::ranges::all_of(into.image.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
    } catch (const DataError&) {
        into.error = std::current_exception();
    }
}

void Texture::finishLoading(const Decoded& decoded) {
    if (std::exception_ptr error = uploadDecoded(decoded)) fail(error);
}

std::exception_ptr Texture::uploadDecoded(const Decoded& decoded) {
    try {
        if (decoded.error) return decoded.error;
        upload(decoded);
        state_ = State::Loaded;
        return nullptr;
    } catch (const DataError&) {
        return std::current_exception();
    }
}

void Texture::fail(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const DataError& failure) {
        // An installed picture that is there and cannot be read means a broken installation, which the host
        // reports as it does a damaged layout. A missing one, or a download, only leaves a hole.
        if (files::isInstalled(file_) && files::exists(file_)) throw;
        logError("%s", failure.what());
        state_ = State::Broken;
    }
}

void Texture::upload(const Decoded& decoded) {
    const auto [left, top, width, height] = decoded.placement;
    size_ = {static_cast<float>(width), static_cast<float>(height)};
    content_ = decoded.content;
    if (content_.width == 0) return;
    // A file without the margins shows only what shows, but where the whole picture has it.
    const bool whole = decoded.image.width == width && decoded.image.height == height;
    opaque_ = decoded.opaque && whole;
    pixels_ = Renderer::current().upload(decoded.image, content_);
    content_.x += static_cast<float>(left);
    content_.y += static_cast<float>(top);
    if (!pixels_) throw DataError(file_ + ": " + SDL_GetError());
    allLoadedBytes += loadedBytes();
    frameOfLastRead = frame;
}

void Texture::unload() {
    if (!pixels_) return;
    allLoadedBytes -= loadedBytes();
    SDL_DestroyTexture(std::exchange(pixels_, nullptr));
    state_ = State::Unloaded;
}

std::size_t Texture::loadedBytes() const {
    return pixels_ ? static_cast<std::size_t>(content_.width * content_.height) * 4 : 0;
}

namespace textures {

RefPtr<Texture> get(const std::string& file) {
    auto& texture = cache[file];
    if (!texture) texture = RefPtr<Texture>(new Texture(file));
    return texture;
}

void forget(const std::string& file) { cache.erase(file); }

void adopt(const std::string& file, Image picture) {
    cache[file] = RefPtr<Texture>(new Texture(file, std::move(picture)));
}

void purgeUnused() {
    unloadOldest(kSpared, [](const Texture& texture) { return !isHeld(texture); });
    std::erase_if(cache, [](const auto& entry) { return !isHeld(*entry.second) && !entry.second->pixels(); });
}

void endFrame() {
    if (allLoadedBytes > kBudget) unloadOldest(kBudget, [](const Texture&) { return true; });
    // Unloading leaves holes of every size in the heap, which are of use only to more pictures.
    if (frame == frameOfLastRead + kQuietFrames) {
        mainThreadBuffer = {};
        for (Texture::Decoded& buffer : buffers) buffer = {};
        malloc_trim(0);
    }
    ++frame;
}

void clear() { cache.clear(); }

}  // namespace textures
}  // namespace engine
