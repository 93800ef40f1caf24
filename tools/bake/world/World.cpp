#include "tools/bake/world/World.h"

namespace bake {

void planWorld(Plan&) {}

}  // namespace bake
