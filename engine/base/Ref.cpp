/*
 * Deletes a counted object when its last reference is dropped.
 */
#include "engine/base/Ref.h"

namespace engine {

// The count is a plain int, so references to one object must not be added or dropped on several
// threads at once.
void Ref::release() {
    if (--references_ == 0) delete this;
}

}  // namespace engine
