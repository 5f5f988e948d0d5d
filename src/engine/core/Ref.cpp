/*
 * Keeps the table of slots through which a `Ref` finds its object. A handle is a slot's index and
 * generation: an object reserves one when constructed and puts its address there, and releasing it
 * raises the generation, so that older handles resolve to null although the slot is used again.
 * While a `CloneScope` lives, copied handles are looked up in its map from originals to copies.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/TypeName.h"

namespace qv {
namespace {

using detail::Handle;
using detail::ObjectSlot;

// Slot 0 is the empty handle's; it exists before any object does.
ObjectSlot emptySlot{nullptr, 0};

struct Clone {
  Handle original, copy;
};

struct ObjectTable {
  std::vector<ObjectSlot> slots{emptySlot};
  std::vector<uint32_t> unused;
  std::unordered_map<uint32_t, Clone> clones;
};

ObjectTable& Table() {
  // Never destroyed, since objects with static lifetime use it in their destructors.
  static auto* table = new ObjectTable;
  return *table;
}

Handle Reserve() {
  ObjectTable& table = Table();
  if (table.unused.empty()) {
    table.unused.push_back(static_cast<uint32_t>(table.slots.size()));
    table.slots.push_back({nullptr, 1});
    // Growing the vector may move its slots, so the pointer that `Resolve` reads must follow.
    detail::objectSlots = table.slots.data();
  }
  const uint32_t index = table.unused.back();
  table.unused.pop_back();
  return {index, table.slots[index].generation};
}

void Release(Handle handle) {
  detail::objectSlots[handle.index] = {nullptr, handle.generation + 1};
  Table().unused.push_back(handle.index);
}

}  // namespace

namespace detail {

ObjectSlot* objectSlots = &emptySlot;
bool isCloning = false;

Handle CloneOf(Handle handle) {
  const auto found = Table().clones.find(handle.index);
  // The whole handle is compared, as a stale one may share the index of an original that took over
  // its slot.
  return found != Table().clones.end() && found->second.original == handle ? found->second.copy : handle;
}

void FailOnEmptyRef(const std::type_info& type) {
  throw std::logic_error("An empty Ref<" + TypeName(type) + "> was used");
}

}  // namespace detail

Object::Object() : handle_(Reserve()) { detail::objectSlots[handle_.index].object = this; }

Object::Object(const Object& other) : handle_(detail::Copy(other.handle_)) {
  // An unchanged handle means that no clone was reserved for `other`, so this copy needs a slot of
  // its own.
  if (handle_ == other.handle_) handle_ = Reserve();
  detail::objectSlots[handle_.index].object = this;
}

Object::~Object() { Expire(); }

void Object::Expire() {
  if (handle_.index != 0) Release(handle_);
  // Emptied so that the destructor, which calls this again, does not release the slot twice.
  handle_ = {};
}

CloneScope::CloneScope(std::span<const Object* const> originals) {
  for (const Object* original : originals) {
    Table().clones[original->GetHandle().index] = {original->GetHandle(), Reserve()};
  }
  detail::isCloning = true;
}

CloneScope::~CloneScope() {
  detail::isCloning = false;
  for (const auto& [index, clone] : Table().clones) {
    const ObjectSlot& slot = detail::objectSlots[clone.copy.index];
    // Takes back only the handles that no copy took up. If a copy was made and has died already,
    // its release raised the generation, and a second one would list the slot as unused twice.
    if (!slot.object && slot.generation == clone.copy.generation) Release(clone.copy);
  }
  Table().clones.clear();
}

}  // namespace qv
