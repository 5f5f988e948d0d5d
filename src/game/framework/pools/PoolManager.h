#pragma once

#include <list>
#include <optional>
#include <string>

#include "game/framework/Singleton.h"
#include "game/framework/pools/ObjectPool.h"

namespace qv {

/// What a pool makes its items from: a registered template's path, or a node to clone, such as a hidden cell of a view.
class PoolTemplate {
 public:
  PoolTemplate(std::string path) : path_(std::move(path)) {}
  PoolTemplate(const char* path) : path_(path) {}
  PoolTemplate(Node* prototype) : prototype_(prototype) {}
  PoolTemplate(const Ref<Node>& prototype) : prototype_(prototype) {}
  template <std::derived_from<Component> T>
  PoolTemplate(const Ref<T>& prototype) : prototype_(prototype ? prototype->GetNode() : nullptr) {}

  bool Exists() const;
  std::string Name() const { return prototype_ ? prototype_->name : path_; }
  Node* Instantiate(Node* parent) const;
  bool operator==(const PoolTemplate& o) const { return path_ == o.path_ && prototype_.Get() == o.prototype_.Get(); }

 private:
  std::string path_;
  Ref<Node> prototype_;
};

/// Marks the node under which new items are made.
class PoolRoot : public Component {};

/// Keeps a pool for each template. A released item stays, inactive, under the parent that it was given.
class PoolManager : public SingletonMono<PoolManager> {
 public:
  using Kind = ObjectPoolContainerType;
  /// One template's pool, or without a value all pools.
  using Selection = std::optional<PoolTemplate>;

  bool LogStatus = false;

  void WarmPool(const PoolTemplate& prefab, int size, Kind type);

  /// An active item, or null when the template does not exist. Under a parent, an interface item only takes the
  /// position's x and y as its anchored position.
  Node* SpawnObject(const PoolTemplate& prefab, Kind type, Vec3 position = {}, Quat rotation = {1, 0, 0, 0},
                    Node* parent = nullptr, bool worldPositionStays = false);
  Node* SpawnObject(const PoolTemplate& prefab, Vec3 position, Quat rotation, Node* parent, bool worldPositionStays);
  /// An interface item as the last child of `parent`.
  template <class T>
  T* SpawnCell(const Ref<T>& prototype, Node* parent, Kind type = Kind::UI) {
    Node* cell = SpawnObject(prototype, type, {}, {1, 0, 0, 0}, parent);
    cell->SetAsLastSibling();
    return cell->Get<T>();
  }

  void ReleaseObject(Node* clone);
  void ReleasePoolType(Kind type, const Selection& prefab = {});

  void DestroyPool(const Selection& prefab = {});
  void DestroyPoolUnused(const Selection& prefab = {});
  /// Also the items in use.
  void DestroyPoolType(Kind type, const Selection& prefab = {});
  void OnPoolRootDestroyed();

  void Update() override;

 private:
  using Slot = ObjectPoolContainer<Node>;
  struct Pool {
    PoolTemplate prefab;
    ObjectPool<Node> items;
  };

  Node* Root();
  std::vector<Slot> Slots(const Selection& prefab);
  void DestroyItems(const Selection& prefab, const std::function<bool(const Slot&)>& matches);

  Ref<Node> _poolRoot;
  bool _dirty = false;
  std::list<Pool> _prefabLookup;
};

}  // namespace qv
