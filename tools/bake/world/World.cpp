#include "tools/bake/world/World.h"

#include "tools/bake/world/Cats.h"

namespace bake {

void planWorld(Plan& plan) { planCats(plan, {}); }

}  // namespace bake
