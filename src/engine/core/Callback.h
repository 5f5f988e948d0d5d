#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace qv {

/// Wraps a function that acts on no object, such as a free function or a test's lambda, as a callback without owner.
template <class Function>
struct Unowned {
  explicit Unowned(Function f) : function(std::move(f)) {}
  Function function;
};

/// A call that ends with its owner: calling an empty callback, or one whose owner is gone, does nothing.
///
///     {this, &Shop::OnPaid}          comparable; a clone's copy calls the clone
///     {this, [this] { Refresh(); }}  the lambda may capture its owner freely
///
/// The target takes either all the arguments or none.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Owner, class Function>
  Callback(Owner* owner, Function function) : owner_(owner), isOwned_(true) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      static_assert(sizeof function == sizeof member_);
      std::memcpy(member_.data(), &function, sizeof function);
      call_ = [function](Object* target, Args... args) {
        auto* self = static_cast<Owner*>(target);
        if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
          (self->*function)(std::forward<Args>(args)...);
        } else {
          (self->*function)();
        }
      };
    } else {
      call_ = Adapt(std::move(function));
    }
  }

  template <class Owner, class Function>
  Callback(const Ref<Owner>& owner, Function function) : Callback(owner.Get(), std::move(function)) {}

  template <class Function>
  Callback(Unowned<Function> unowned) : call_(Adapt(std::move(unowned.function))) {}

  /// A member function called with fixed values. Like every member callback, it follows its owner into a clone.
  template <class Owner, class Member, class... Values>
  static Callback Bound(Owner* owner, Member member, Values... values) {
    Callback callback;
    callback.owner_ = owner;
    callback.isOwned_ = true;
    callback.call_ = [member, values...](Object* target, Args...) {
      (static_cast<Owner*>(target)->*member)(values...);
    };
    return callback;
  }

  /// Whether a call would reach anything.
  explicit operator bool() const { return call_ && (!isOwned_ || static_cast<bool>(owner_)); }

  void operator()(Args... args) const {
    if (!*this) return;
    // The target may overwrite this callback while it runs.
    const Call call = call_;
    call(owner_.Get(), std::forward<Args>(args)...);
  }

  /// Equal when made from the same object and member function. A lambda equals nothing.
  bool operator==(const Callback& other) const {
    return member_ != MemberBytes{} && member_ == other.member_ && owner_.Get() == other.owner_.Get();
  }

  Object* GetOwner() const { return owner_.Get(); }

 private:
  using Call = std::function<void(Object*, Args...)>;
  using MemberBytes = std::array<std::byte, sizeof(void (Object::*)())>;

  template <class Function>
  static Call Adapt(Function function) {
    return [function = std::move(function)](Object*, [[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<const Function&, Args...>) {
        function(std::forward<Args>(args)...);
      } else {
        function();
      }
    };
  }

  Ref<Object> owner_;
  bool isOwned_ = false;
  MemberBytes member_{};
  Call call_;
};

using Action = Callback<>;

/// A component's event. It calls its template's bindings, then its run-time listeners, over a snapshot. A copy, and so
/// a clone, keeps only the bindings.
template <class... Args>
class Event {
 public:
  using Listener = Callback<Args...>;

  Event() = default;
  Event(const Event& other) : bindings_(other.bindings_) {}
  Event(Event&&) noexcept = default;
  Event& operator=(const Event& other) { return *this = Event(other); }
  Event& operator=(Event&&) noexcept = default;

  void Bind(Listener binding) { bindings_.push_back(std::move(binding)); }

  void AddListener(Listener listener) {
    std::erase_if(listeners_, [](const Listener& old) { return !old; });
    listeners_.push_back(std::move(listener));
  }
  void RemoveListener(const Listener& listener) { std::erase(listeners_, listener); }
  void RemoveAllListeners() { listeners_.clear(); }

  bool IsEmpty() const { return bindings_.empty() && listeners_.empty(); }

  void Invoke(Args... args) const {
    std::vector<Listener> snapshot = bindings_;
    snapshot.insert(snapshot.end(), listeners_.begin(), listeners_.end());
    for (const Listener& listener : snapshot) listener(args...);
  }

 private:
  std::vector<Listener> bindings_;
  std::vector<Listener> listeners_;
};

}  // namespace qv
