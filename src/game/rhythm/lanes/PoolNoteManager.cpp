/*
 * Keeps a vector of nodes for each tag and lends them out. Awake fills the pools listed in
 * `itemsToPool`; a spawn takes the first inactive node, adds one when there is none, and activates
 * it. There is no call to give a node back: deactivating it is enough. A pool does not shrink
 * here, so its size follows the highest demand.
 */
#include "game/rhythm/lanes/PoolNoteManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"

namespace qv::Tessaline {
namespace {

Node* FirstFree(const PoolNoteManager::Pool& pool) {
  for (Node* item : pool) {
    if (item && !item->IsActiveInHierarchy()) return item;
  }
  return nullptr;
}

}  // namespace

void PoolNoteManager::Awake() {
  for (const PoolItem& item : itemsToPool) Fill(item, item.size);
}

void PoolNoteManager::Fill(const PoolItem& item, int count) {
  Pool& pool = poolDictionary[item.tag];
  for (int i = 0; i < count; ++i) {
    pool.emplace_back(Templates::Instantiate(item.prefab, nullptr, [](Node& node) { node.SetActive(false); }));
  }
}

void PoolNoteManager::EnsurePool(const std::string& tag, const std::string& prefab) {
  if (GetPoolByTag(tag)) return;
  Log::Info("Creating new pool for tag: {}", tag);
  // The entry stays in `itemsToPool` because SpawnFromPool looks the template up there when the
  // pool has to grow.
  Fill(itemsToPool.emplace_back(PoolItem{tag, prefab, 1}), 1);
}

PoolNoteManager::Pool* PoolNoteManager::GetPoolByTag(const std::string& tag) {
  const auto found = poolDictionary.find(tag);
  return found == poolDictionary.end() ? nullptr : &found->second;
}

Node* PoolNoteManager::SpawnFromPool(const std::string& tag) {
  const Pool* pool = GetPoolByTag(tag);
  if (!pool) {
    Log::Warning("Pool with tag {} doesn't exist.", tag);
    return nullptr;
  }
  if (!FirstFree(*pool)) {
    const PoolItem* item = FindBy(itemsToPool, &PoolItem::tag, tag);
    if (!item) {
      Log::Error("No PoolItem found for tag: {}", tag);
      return nullptr;
    }
    Fill(*item, 1);
    Log::Info("Pool [{}] is full. Auto-expanded by 1.", tag);
  }
  // Searched again, since Fill may have just added the free node. It is activated before it is
  // returned, so that the next spawn does not pick it too.
  Node* node = FirstFree(*pool);
  if (node) node->SetActive(true);
  return node;
}

Node* PoolNoteManager::SpawnFromPool(const std::string& tag, Node* parent) {
  Node* node = SpawnFromPool(tag);
  if (node) node->SetParent(parent);
  return node;
}

Node* PoolNoteManager::SpawnFromPool(const std::string& tag, Vec3 position, Quat rotation) {
  Node* node = SpawnFromPool(tag);
  if (!node) return nullptr;
  node->SetPosition(position);
  node->SetRotation(rotation);
  return node;
}

}  // namespace qv::Tessaline
