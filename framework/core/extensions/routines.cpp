/*
 * Drives a routine to its end in a loop, dropping the waits it yields except nested routines,
 * which are completed the same way.
 */
#include "framework/core/extensions/routines.h"

#include "framework/core/delayed_access.h"

namespace Ondrix::Extensions::ExtensionsIEnumerator {

Routine Complete(Routine routine, std::shared_ptr<Utilities::DelayedAccess> gate) {
  while (routine.Resume()) {
    if (Routine* yielded = std::get_if<Routine>(&routine.wait())) {
      // The nested routine shares the gate, and each pause it makes is passed on to the caller as
      // one frame.
      Routine nested = Complete(std::move(*yielded), gate);
      while (!routine.isOrphaned() && nested.Resume()) co_yield NextFrame();
    }
    if (gate && gate->GetAccess()) co_yield NextFrame();
  }
}

}  // namespace Ondrix::Extensions::ExtensionsIEnumerator
