#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "framework/core/coroutines/coroutine_core.h"

namespace Ondrix::Coroutines::CoroutineExtensions {

// Without a core, on the global one.
CoroutineHandle Run(Routine routine, CoroutineCore* core = nullptr,
                    CoroutineOptions options = CoroutineOptions::Default);

// One after another. A view is asked for each routine only when the one before has ended.
template <class Routines>
Routine CoroutineConsistently(Routines routines) {
  for (auto&& routine : routines) co_yield std::move(routine);
}

// Side by side. Each takes two steps in the first step of the whole.
Routine Parallel(std::vector<Routine> routines);

Routine ContinueWith(Routine routine, Routine next);
Routine ContinueWith(Routine routine, Callback<> callback);

// Routines cannot be copied, so a braced list cannot hold them.
template <std::same_as<Routine>... Others>
std::vector<Routine> With(Routine routine, Others... others) {
  std::vector<Routine> routines;
  routines.push_back(std::move(routine));
  (routines.push_back(std::move(others)), ...);
  return routines;
}

}  // namespace Ondrix::Coroutines::CoroutineExtensions
