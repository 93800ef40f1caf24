#pragma once

#include "tools/bake/sound/Synth.h"

namespace bake {

/// Plays a score on the named `instruments`. The notation is described in docs/content.md.
Samples playScore(const Json& score, const Json& instruments);

/// One of the calls that all cats share, in the voice of one cat.
Samples playCall(const Json& call, const Json& voice);

}  // namespace bake
