#pragma once

// One call of each of the shim's operations, for a file that has chosen its build by defining ZUMBREL_EDITOR or not
// before it includes this one. Each counts the evaluation of its arguments in `evaluated`.

#include <stdexcept>
#include <string>

#include "framework/core/debug.h"
#include "platform/base/color.h"
#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/data/format.h"

namespace test::debug_shim {
namespace {

// A comma inside a template's arguments must not split a call's arguments.
template <class A, class B>
struct Pair {
  A first;
  B second;
  std::string ToString() const { return platform::Format("({0}, {1})", first, second); }
};

using platform::log::Level;

struct Call {
  const char* form;
  void (*write)(int& evaluated, platform::Object& context);
  // What an editor build does: how many arguments it evaluates and what it writes, if anything.
  int evaluations;
  const char* text;  // null when nothing is written
  Level level = Level::Info;
};

inline const Call kCalls[] = {
    {"Log", [](int& n, platform::Object&) { Debug_Log(++n); }, 1, "1"},
    {"Log with a context", [](int& n, platform::Object& c) { Debug_Log(Pair<int, int>{++n, 2}, c); }, 1, "(1, 2)"},
    {"LogWarning", [](int& n, platform::Object&) { Debug_LogWarning(Pair<int, bool>{++n, true}); }, 1, "(1, True)",
     Level::Warning},
    {"LogWarning with a context", [](int& n, platform::Object& c) { Debug_LogWarning(++n, &c); }, 1, "1",
     Level::Warning},
    {"LogError", [](int& n, platform::Object&) { Debug_LogError(++n); }, 1, "1", Level::Error},
    {"LogError with a context", [](int& n, platform::Object& c) { Debug_LogError(++n, c); }, 1, "1", Level::Error},
    {"LogException", [](int& n, platform::Object&) { Debug_LogException(std::runtime_error(std::to_string(++n))); }, 1,
     "1", Level::Exception},
    {"LogException with a context",
     [](int& n, platform::Object& c) { Debug_LogException(std::runtime_error(std::to_string(++n)), c); }, 1, nullptr},
    {"LogFormat", [](int& n, platform::Object&) { Debug_LogFormat("{0} of {1}", ++n, "two"); }, 1, "1 of two"},
    {"LogFormat with a context", [](int& n, platform::Object& c) { Debug_LogFormat(c, "{0}", ++n); }, 1, "1"},
    {"LogWarningFormat", [](int& n, platform::Object&) { Debug_LogWarningFormat("{0}", ++n); }, 1, "1", Level::Warning},
    {"LogWarningFormat with a context",
     [](int& n, platform::Object& c) { Debug_LogWarningFormat(&c, "{0}{1}", ++n, "!"); }, 1, "1!", Level::Warning},
    {"LogErrorFormat", [](int& n, platform::Object&) { Debug_LogErrorFormat("{0}", ++n); }, 1, "1", Level::Error},
    {"LogErrorFormat with a context", [](int& n, platform::Object& c) { Debug_LogErrorFormat(c, "{0}", ++n); }, 1, "1",
     Level::Error},
    {"DrawLine",
     [](int& n, platform::Object&) {
       Debug_DrawLine(platform::Vector3(++n), platform::Vector3(0), platform::kRed, 1.5f, false);
     },
     1, nullptr},
    {"DrawRay", [](int& n, platform::Object&) { Debug_DrawRay(platform::Vector3(0), platform::Vector3(++n)); }, 1,
     nullptr},
    {"Break", [](int&, platform::Object&) { Debug_Break(); }, 0, nullptr},
    {"ClearDeveloperConsole", [](int&, platform::Object&) { Debug_ClearDeveloperConsole(); }, 0, nullptr},
    {"WriteLine", [](int& n, platform::Object&) { Debug_WriteLine(std::to_string(++n)); }, 1, nullptr},
    {"Assert with a message", [](int& n, platform::Object&) { Debug_Assert(++n == 0, "never"); }, 1, nullptr},
    {"Assert that holds", [](int& n, platform::Object&) { Debug_Assert(++n == 1); }, 1, nullptr},
};

}  // namespace
}  // namespace test::debug_shim
