/*
 * Checks how PNG files turn into pixels and a placement, first with two intact files, one
 * installed and one unpacked from a package, then with 600 damaged variants of the unpacked one.
 * The fixture puts package files at one scratch path, so each new write replaces the last. The
 * damage test changes bytes, mends the leading checksums in every second round, and compares what
 * the size query and the decoder make of the same file.
 */
#include <unistd.h>

#include <random>

#include "Classes/common/FillFormat.h"
#include "engine/base/Error.h"
#include "engine/render/Decoders.h"
#include "engine/render/Image.h"
#include "engine/storage/Archive.h"
#include "engine/storage/Files.h"
#include "tests/content/Baked.h"

using namespace engine;
using namespace testing;
using common::fillFormat;

namespace content {
namespace {

/// A close-up layer, mostly clear, as the game installs it and as a package brings it.
constexpr char kInstalled[] = "res/stage/zoom/zoom10_floor_8.png";
constexpr char kDownloaded[] = "zoom11_cushion_1.png";

class PictureFiles : public Baked {
protected:
    ~PictureFiles() override { files::remove(unpacked); }

    std::string download(const std::string& name) {
        const Archive archive(MOSSBELL_BAKED_DIR "/packages/package1.zip");
        EXPECT_TRUE(files::write(unpacked, archive.read("package1/" + name).bytes)) << name;
        return unpacked;
    }

    // The process id keeps test processes that run side by side from overwriting each other's
    // file.
    const std::string unpacked = TempDir() + fillFormat("mossbell-picture-%d.png", getpid());
};

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const char byte : bytes) {
        // Without the cast a signed char of 0x80 or more would spread its sign into the upper 24
        // bits and spoil the sum.
        crc ^= static_cast<unsigned char>(byte);
        // The mask is all ones when the lowest bit is set and zero otherwise, so the polynomial is
        // mixed in only for a set bit.
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

/// Gives the header and the placement after it their right checksums again, as a forger would.
void reseal(std::string& bytes) {
    // A chunk is a 4-byte length, a 4-byte type, its data and a checksum over type and data. The
    // header at 8 has 13 data bytes, so its sum covers 12 to 28 and lies at 29, high byte first.
    // The placement at 33 has 16, so its sum covers 37 to 56 and lies at 57.
    for (const std::size_t at : {8, 33}) {
        const std::size_t end = at + 8 + 13 + (at == 33 ? 3 : 0);
        if (bytes.size() < end + 4) return;
        const std::uint32_t crc = crc32(std::string_view(bytes).substr(at + 4, end - at - 4));
        for (int i = 0; i < 4; ++i) bytes[end + i] = static_cast<char>(crc >> (24 - 8 * i));
    }
}

bool holds(const Placement& placement, const Image& shown) {
    return placement.left >= 0 && placement.top >= 0 && placement.left + shown.width <= placement.width &&
           placement.top + shown.height <= placement.height;
}

TEST_F(PictureFiles, AClearMarginIsNotStoredButThePictureKeepsItsSizeAndPlace) {
    for (const std::string& file : {std::string(kInstalled), download(kDownloaded)}) {
        Image shown;
        const Placement placement = decoders::decode(files::read(file), file, shown);
        const Image whole = Image::load(file);
        EXPECT_EQ(whole.width, 640) << file;
        EXPECT_EQ(Image::sizeOf(file), (Size{float(whole.width), float(whole.height)})) << file;
        // The pixel lookup below relies on this, so a failure has to end the test here.
        ASSERT_TRUE(holds(placement, shown)) << file;
        EXPECT_LT(shown.width * shown.height, whole.width * whole.height / 2) << file;

        EXPECT_EQ(whole.at(placement.left + shown.width / 2, placement.top + shown.height / 2),
                  shown.at(shown.width / 2, shown.height / 2));
        const auto clear = [](std::uint32_t pixel) { return pixel >> 24 == 0; };
        std::size_t shownCount = 0;
        for (std::uint32_t pixel : whole.pixels) shownCount += !clear(pixel);
        EXPECT_EQ(shownCount, std::ranges::count_if(shown.pixels, std::not_fn(clear))) << file;
    }
}

/// Downloaded files are outside data: whatever their bytes, reading them gives a picture that its placement
/// holds, or a DataError.
TEST_F(PictureFiles, DamagedDownloadsAreRefusedOrReadSafely) {
    const std::string original = files::read(download(kDownloaded));
    std::mt19937 chance(13);
    int refused = 0;
    for (int round = 0; round < 600; ++round) {
        std::string bytes = original;
        // Most changes go to the header and the placement after it, where a reader trusts sizes.
        const int changes = 1 + static_cast<int>(chance() % 4);
        for (int i = 0; i < changes; ++i) {
            // Three of four changes fall within the first 64 bytes, the fourth anywhere in the
            // file.
            const std::size_t at = chance() % 4 ? chance() % 64 : chance() % bytes.size();
            bytes[at] = static_cast<char>(chance());
        }
        if (round % 2) reseal(bytes);
        // Cutting comes after resealing and always shortens the file, possibly to nothing.
        if (round % 7 == 0) bytes.resize(chance() % bytes.size());
        ASSERT_TRUE(files::write(unpacked, bytes));

        // This stands outside the try block: for a damaged file the size query may give nothing,
        // but an exception from it fails the test.
        const std::optional<Size> size = Image::sizeOf(unpacked);
        Image shown;
        try {
            const Placement placement = decoders::decode(files::read(unpacked), unpacked, shown);
            EXPECT_TRUE(holds(placement, shown)) << "round " << round;
            EXPECT_EQ(shown.pixels.size(), std::size_t(shown.width) * shown.height);
            if (size) {
                EXPECT_EQ(*size, (Size{float(placement.width), float(placement.height)}));
            }
        } catch (const DataError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 200) << "most damage is found";
}

}  // namespace
}  // namespace content
