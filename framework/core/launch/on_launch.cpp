/*
 * Runs the startup sequence around the first scene. `PreLaunch` creates the modifiers, so it has
 * to come before `Launch`, which starts a global routine. That routine runs every `PreLoad`, then
 * the launch methods away from the main thread, then every `PostLoad`, and only then marks the
 * launch finished.
 */
#include "framework/core/launch/on_launch.h"

#include <exception>
#include <map>
#include <memory>
#include <ranges>
#include <vector>

#include "framework/core/coroutines/coroutine_extensions.h"
#include "framework/core/coroutines/global_coroutine.h"
#include "framework/core/kdebug.h"
#include "framework/core/launch/execution_timer.h"
#include "framework/core/threads.h"
#include "framework/core/type_registry.h"
#include "platform/engine.h"
#include "platform/system/thread_pool.h"

namespace Ondrix::Utilities {
namespace {

using Coroutines::GlobalCoroutine;

std::vector<std::unique_ptr<OnLaunchModifier>> launchModifiers;
std::string timingReport;
bool hasFinished = false;

// A type whose creation throws gives null, and `PreLaunch` skips it, so one bad modifier does not
// stop the others.
std::unique_ptr<OnLaunchModifier> TryCreate(const TypeInfo& type) {
  try {
    return type.Create<OnLaunchModifier>();
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The view refers to `launchModifiers` and calls the stage only as it is walked, so the vector
// must stay unchanged until then.
Routine EachModifier(Routine (OnLaunchModifier::*stage)()) {
  return Coroutines::CoroutineExtensions::CoroutineConsistently(launchModifiers |
                                                                std::views::transform(std::mem_fn(stage)));
}

}  // namespace

OnLaunchAttribute::OnLaunchAttribute(std::string name, void (*method)(), int order, bool mainThread)
    : name_(std::move(name)), _order(order), _mainThread(mainThread) {
  // Wraps a plain method so that both kinds share one signature. The empty routine tells `Invoke`
  // that nothing is left to run.
  method_ = [method] {
    method();
    return Routine();
  };
}

OnLaunchAttribute::OnLaunchAttribute(std::string name, Routine (*method)(), int order, bool mainThread)
    : name_(std::move(name)), method_(method), _order(order), _mainThread(mainThread) {}

void OnLaunchAttribute::BindStartupHooks() {
  hooks::beforeFirstScene.Add(Callback<>::Unowned(PreLaunch));
  hooks::afterFirstScene.Add(Callback<>::Unowned(Launch));
}

void OnLaunchAttribute::PreLaunch() {
  for (const TypeInfo* type : Utils::FindInheritorTypes<OnLaunchModifier>(true)) {
    if (auto modifier = TryCreate(*type)) launchModifiers.push_back(std::move(modifier));
  }
  // A separate pass, so every modifier exists before the first of them is called.
  for (const auto& modifier : launchModifiers) modifier->BeforeSceneLoaded();
}

void OnLaunchAttribute::Launch() {
  Utils::SetMainThread();
  GlobalCoroutine::Run(Launching());
}

bool OnLaunchAttribute::isFinished() { return hasFinished; }

const std::string& OnLaunchAttribute::report() { return timingReport; }

Routine OnLaunchAttribute::Launching() {
  if (!launchModifiers.empty()) co_yield EachModifier(&OnLaunchModifier::PreLoad);
  co_yield Utils::ExecuteAsync(LauchProcess);
  if (!launchModifiers.empty()) co_yield EachModifier(&OnLaunchModifier::PostLoad);
  hasFinished = true;
}

void OnLaunchAttribute::LauchProcess() {
  // Its destructor writes the report, so the early return below still leaves one.
  ExecutionTimer timer("OnLaunch", [](const std::string& text) { timingReport += text; });
  const std::vector<OnLaunchAttribute> methods = Utils::GetAllMethodsWithAttribute<OnLaunchAttribute>();
  // Gives the lookup its own entry, so its time is not charged to the first method.
  timer.Flash("Reflection");
  // Equal orders stay as they were inserted.
  std::multimap<int, OnLaunchAttribute> sorted;
  for (const OnLaunchAttribute& method : methods) sorted.emplace(method._order, method);

  for (const auto& [order, method] : sorted) {
    try {
      // A false result ends the whole launch, while an exception costs only the method that threw.
      // That method gets no checkpoint, so its time is counted in the next entry.
      if (thread_pool::isShuttingDown() || !method.Invoke()) return;
      timer.Flash(method.name_);
    } catch (const std::exception& error) {
      KDebug::LogException(error);
    }
  }
}

bool OnLaunchAttribute::Invoke() const {
  Routine routine;
  std::exception_ptr failure;
  // It may refer to these locals: a call that the wait gave up on is never made.
  const auto call = [&] {
    try {
      routine = method_();
    } catch (const std::exception&) {
      // Carries the exception back to the launch thread, where it is thrown again below and logged
      // by `LauchProcess`.
      failure = std::current_exception();
    }
  };
  if (!_mainThread) {
    call();
  } else if (!GlobalCoroutine::ExecuteInMainThread(call)) {
    return false;
  }
  if (failure) std::rethrow_exception(failure);
  // A method without a routine has succeeded by now. A routine goes to the main thread even if the
  // method itself ran on the launch thread.
  return !routine || GlobalCoroutine::ExecuteInMainThread(std::move(routine), true);
}

}  // namespace Ondrix::Utilities
