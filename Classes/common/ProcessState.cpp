/*
 * Drops the Common instance, then has Varnix reset its own state.
 */
#include "Classes/common/ProcessState.h"

#include "Classes/Varnix/Varnix.h"
#include "Classes/common/Common.h"

namespace common {

void resetProcessState() {
    Common::destroyInstance();
    Varnix::reset();
}

}  // namespace common
