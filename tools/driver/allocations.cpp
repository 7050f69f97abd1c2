/*
 * Replaces the program's global `operator new` and `operator delete` with `malloc` and `free`,
 * counting the calls of `new` on the thread that makes them. The throwing and the nothrow forms
 * share one helper and so one counter; a caller reads it before and after some work and subtracts.
 */
#include "tools/driver/allocations.h"

#include <cstdlib>
#include <new>

namespace driver {
namespace {

// One for each thread, so it needs no lock and a difference holds no other thread's calls.
thread_local std::int64_t count = 0;

void* TryAllocate(std::size_t size) {
  ++count;
  // `malloc(0)` may return null, which `Allocate` would take for exhausted memory.
  return std::malloc(size > 0 ? size : 1);
}

void* Allocate(std::size_t size) {
  void* memory = TryAllocate(size);
  if (!memory) throw std::bad_alloc();
  return memory;
}

}  // namespace

std::int64_t allocationCount() { return count; }

}  // namespace driver

// AddressSanitizer has a form of its own for each of these, and objects when ours and its are mixed.
void* operator new(std::size_t size) { return driver::Allocate(size); }
void* operator new[](std::size_t size) { return driver::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return driver::TryAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return driver::TryAllocate(size); }

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
