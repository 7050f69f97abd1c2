/*
 * Keeps one lock state for the whole program, which every caller shares.
 */
#include "framework/ui/pages/input_lock.h"

#include <set>

namespace Ondrix::UI::InputLock {
namespace {

std::set<std::string> keys;
bool full = false;

}  // namespace

void AddPassKey(const std::string& key) { keys.insert(key); }

void LockEverything() {
  keys.clear();
  full = true;
}

void Unlock() {
  keys.clear();
  full = false;
}

// With no keys and no full lock everything passes. After `AddPassKey("a")`, "a" passes and "b"
// does not.
bool GetAccess(const std::string& key) { return !full && (keys.empty() || keys.contains(key)); }

}  // namespace Ondrix::UI::InputLock
