#pragma once

#include <functional>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace qv {

/// The kind that an item gets when it is made, and keeps.
enum class ObjectPoolContainerType { General, UI, Enemy, Projectile, Note, VFX };

template <class T>
struct ObjectPoolContainer {
  Ref<T> Item;
  ObjectPoolContainerType Type;
  bool Used = false;

  void Consume() { Used = true; }
  void Release() { Used = false; }
};

/// The items made from one template. It does not own them.
template <class T>
class ObjectPool {
 public:
  using Slot = ObjectPoolContainer<T>;

  ObjectPool(std::function<T*()> factory, int initialSize, ObjectPoolContainerType type)
      : factoryFunc(std::move(factory)) {
    Warm(initialSize, type);
  }

  void Warm(int capacity, ObjectPoolContainerType type) {
    for (int i = 0; i < capacity; ++i) list.push_back({factoryFunc(), type});
  }

  /// The next free item after the one handed out last, or else a new one.
  T* GetItem(ObjectPoolContainerType type) {
    DropDestroyed();
    for (int i = 0; i < Count(); ++i) {
      lastIndex = lastIndex + 1 < Count() ? lastIndex + 1 : 0;
      if (!list[lastIndex].Used) return Take(list[lastIndex]);
    }
    Warm(1, type);
    return Take(list.back());
  }

  void ReleaseItem(T* item) {
    if (!IsUsed(item)) return Log::Warning("This object pool does not contain the item provided: {}", item->name);
    FindBy(list, &Slot::Item, item)->Release();
  }

  void ReleaseAllItem() { list.clear(); }
  void Remove(const T* item) {
    std::erase_if(list, [&](const Slot& slot) { return slot.Item == item; });
  }
  /// Forgets the items that were destroyed from outside.
  void DropDestroyed() {
    std::erase_if(list, [](const Slot& slot) { return !slot.Item || slot.Item->IsDestroyed(); });
  }

  const Slot& GetPoolItem(int index) const { return list.at(index); }
  bool IsUsed(const T* item) const {
    const Slot* slot = FindBy(list, &Slot::Item, item);
    return slot && slot->Used;
  }
  int Count() const { return qv::Count(list); }
  int CountUsedItems() const { return static_cast<int>(std::ranges::count(list, true, &Slot::Used)); }

 private:
  static T* Take(Slot& slot) {
    slot.Consume();
    return slot.Item;
  }

  std::vector<Slot> list;
  std::function<T*()> factoryFunc;
  int lastIndex = 0;
};

}  // namespace qv
