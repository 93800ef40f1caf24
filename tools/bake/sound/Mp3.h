#pragma once

#include "tools/bake/base/Files.h"
#include "tools/bake/sound/Synth.h"

namespace bake {

/// The bytes of a mono MP3 file that decodes to exactly as many samples, so that a loop has no gap.
Bytes encodeMp3(const Samples& sound);

}  // namespace bake
