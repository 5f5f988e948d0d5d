#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <typeinfo>

namespace qv {

class Object;

namespace detail {

struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool operator==(const Handle&) const = default;
};

struct ObjectSlot {
  Object* object;
  uint32_t generation;
};

extern ObjectSlot* objectSlots;
extern bool isCloning;

Handle CloneOf(Handle handle);
[[noreturn]] void FailOnEmptyRef(const std::type_info& type);

inline Handle Copy(Handle handle) { return isCloning ? CloneOf(handle) : handle; }

inline Object* Resolve(Handle handle) {
  const ObjectSlot& slot = objectSlots[handle.index];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

}  // namespace detail

/// Anything that a `Ref` can point at, and so anything that can own a callback or a tween. Main thread only.
class Object {
 public:
  Object();
  Object(const Object& other);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  detail::Handle GetHandle() const { return handle_; }

  /// Empties every `Ref` to this object ahead of its destructor.
  void Expire();

 private:
  detail::Handle handle_;
};

/// A weak handle that reads as empty once its target is destroyed. It can be declared and copied for a type that is
/// only forward-declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : handle_(target ? target->GetHandle() : detail::Handle{}) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}
  Ref(const Ref& other) noexcept : handle_(detail::Copy(other.handle_)) {}
  Ref& operator=(const Ref&) = default;

  T* Get() const { return static_cast<T*>(detail::Resolve(handle_)); }
  operator T*() const { return Get(); }
  explicit operator bool() const { return detail::Resolve(handle_) != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) detail::FailOnEmptyRef(typeid(T));
    return target;
  }

 private:
  detail::Handle handle_;
};

/// While it lives, the copy of each original takes a handle reserved for it, and a copied `Ref` to an original points
/// at that copy, even one that is not made yet.
class CloneScope {
 public:
  explicit CloneScope(std::span<const Object* const> originals);
  CloneScope(const CloneScope&) = delete;
  ~CloneScope();
};

/// A member that a clone does not inherit: its copy starts afresh.
template <class T>
struct Transient {
  T value{};

  Transient() = default;
  Transient(const Transient&) {}
  Transient& operator=(const Transient&) { return *this; }

  T& operator*() { return value; }
  const T& operator*() const { return value; }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
};

}  // namespace qv
