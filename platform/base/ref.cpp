/*
 * Gives each Object a slot in a global table and an id made of slot and generation. Retiring an
 * object raises the slot's generation, so older ids stop matching even after the slot is reused.
 * Freed slots form a linked list through nextFree, and changes to the table are made under the
 * mutex.
 */
#include "platform/base/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/base/errors.h"

namespace platform {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
  std::uint32_t nextFree = 0;
};

// Slots never move, so finding takes no lock while another thread makes objects. The table has no destructor, since
// static objects may outlive any.
constexpr std::uint32_t kChunkSize = 1024;
constexpr std::uint32_t kMaxChunks = 4096;
// constinit readies the table before dynamic initialization, so static objects in other files can
// register themselves.
constinit Slot* chunks[kMaxChunks] = {};
constinit std::uint32_t slotCount = 1;  // slot 0 ends the free list
constinit std::uint32_t firstFree = 0;
constinit std::mutex mutex;

Slot& SlotAt(std::uint32_t index) { return chunks[index / kChunkSize][index % kChunkSize]; }

std::uint32_t TakeSlot() {
  // Reuses the slot freed last and makes its successor the head of the list.
  if (firstFree != 0) return std::exchange(firstFree, SlotAt(firstFree).nextFree);
  if (slotCount == kChunkSize * kMaxChunks) throw std::length_error("too many objects are alive");
  Slot*& chunk = chunks[slotCount / kChunkSize];
  if (!chunk) chunk = new Slot[kChunkSize];
  return slotCount++;
}

}  // namespace

Object::Object() {
  const std::lock_guard lock(mutex);
  id_.slot = TakeSlot();
  id_.generation = SlotAt(id_.slot).generation;
  SlotAt(id_.slot).object = this;
}

Object::~Object() { Retire(); }

Object* Object::Find(ObjectId id) {
  if (id.generation == 0) return nullptr;
  const Slot& slot = SlotAt(id.slot);
  // An id with generation 1 finds nothing once its slot has moved on to generation 2.
  return slot.generation == id.generation ? slot.object : nullptr;
}

void Object::Retire() {
  const std::lock_guard lock(mutex);
  Slot& slot = SlotAt(id_.slot);
  // The destructor retires again after an earlier call; by then the slot may belong to another
  // object and must be left alone.
  if (slot.generation != id_.generation) return;
  // Generation 0 stands for no object, so a counter that wraps skips it.
  if (++slot.generation == 0) slot.generation = 1;
  slot.object = nullptr;
  slot.nextFree = std::exchange(firstFree, id_.slot);
}

std::string ReadableName(const std::type_info& type) {
  // __cxa_demangle allocates with malloc, hence free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

void ThrowNullReference(const std::type_info& type) {
  throw NullReferenceError("a reference to a " + ReadableName(type) + " is empty, or its target was destroyed");
}

}  // namespace platform
