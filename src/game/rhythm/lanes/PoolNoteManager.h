#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/framework/Singleton.h"

namespace qv::Tessaline {

/// Pools of nodes by tag. An item is free while it is inactive.
class PoolNoteManager : public SingletonMono<PoolNoteManager> {
 public:
  struct PoolItem {
    std::string tag;
    /// A template's path.
    std::string prefab;
    int size = 0;
  };
  using Pool = std::vector<Ref<Node>>;

  /// Null when no pool has the tag.
  Pool* GetPoolByTag(const std::string& tag);

  /// An active item, or null when no pool has the tag.
  Node* SpawnFromPool(const std::string& tag);
  Node* SpawnFromPool(const std::string& tag, Node* parent);
  Node* SpawnFromPool(const std::string& tag, Vec3 position, Quat rotation);
  /// Any of those, after making the pool when there is none.
  template <class... Place>
  Node* SpawnFromPool(const std::string& tag, const std::string& prefab, Place... place) {
    EnsurePool(tag, prefab);
    return SpawnFromPool(tag, place...);
  }

  void Awake() override;

  std::vector<PoolItem> itemsToPool;

 private:
  void EnsurePool(const std::string& tag, const std::string& prefab);
  void Fill(const PoolItem& item, int count);

  std::map<std::string, Pool> poolDictionary;
};

}  // namespace qv::Tessaline
