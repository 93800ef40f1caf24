#include "tools/bake/sound/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>

namespace bake {
namespace {

constexpr int kKilobits = 96;

int checked(int result) {
    if (result < 0) throw Error("the MP3 encoder failed with " + std::to_string(result));
    return result;
}

}  // namespace

Bytes encodeMp3(const Samples& sound) {
    // Setting up an encoder rewrites tables that all encoders read.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);

    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobits);
    lame_set_quality(lame.get(), 5);
    checked(lame_init_params(lame.get()));

    // The encoder's documented worst case, and as much again for flushing.
    Bytes file(sound.size() * 5 / 4 + 2 * 7200, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(file.data());
    size_t size = checked(lame_encode_buffer_ieee_float(lame.get(), sound.data(), sound.data(), sound.size(),
                                                        bytes, file.size()));
    size += checked(lame_encode_flush(lame.get(), bytes + size, file.size() - size));
    // The first frame was left blank for this tag, which tells a decoder how much padding to drop.
    lame_get_lametag_frame(lame.get(), bytes, size);
    file.resize(size);
    return file;
}

}  // namespace bake
