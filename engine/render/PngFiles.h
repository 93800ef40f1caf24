#pragma once

#include <functional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

/// Writes pictures as PNG files on a thread of their own, so that neither the encoding nor the wait for the
/// disk holds up a frame. The writes happen one at a time in the order asked, each replacing its file in one
/// step: two writes of one file never meet, and nobody sees half a picture.
namespace pngFiles {

/// `done` comes on the main thread. From then on, if the file was written, a sprite shows the picture without
/// reading it.
void save(std::string path, Image picture, std::function<void(bool saved)> done);
/// `then` comes on the main thread once no write of the file is waiting or under way, at once if none is, and
/// says whether the last one succeeded (true when there was none).
void whenWritten(const std::string& path, std::function<void(bool saved)> then);
/// Waits until every write asked for has ended. Their callbacks are still to come.
void finish();

}  // namespace pngFiles
}  // namespace engine
