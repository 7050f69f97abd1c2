#pragma once

#include <memory>
#include <vector>

#include "framework/vocabulary.h"

namespace Ondrix::Utilities {
class DelayedAccess;
}

namespace Ondrix::Extensions::ExtensionsIEnumerator {

// Runs the routine, and those it yields, without waiting for anything they ask for. It takes a single step, unless
// there is a gate: then it pauses for a frame whenever the gate opens.
Routine Complete(Routine routine, std::shared_ptr<Utilities::DelayedAccess> gate = {});

// Runs the routine to its end and returns the waits of type `T` that it and its nested routines yield, depth first.
// A routine that is collected is not entered.
template <class T>
std::vector<T> Collect(Routine routine) {
  std::vector<T> found;
  while (routine.Resume()) {
    if (T* value = std::get_if<T>(&routine.wait())) {
      found.push_back(std::move(*value));
    } else if (Routine* nested = std::get_if<Routine>(&routine.wait())) {
      for (T& inner : Collect<T>(std::move(*nested))) found.push_back(std::move(inner));
    }
  }
  return found;
}

}  // namespace Ondrix::Extensions::ExtensionsIEnumerator
