/*
 * Keeps one pool of nodes for each template, hands nodes out and takes them back. SpawnObject
 * makes a missing pool through WarmPool, and ReleaseObject switches a node off and marks it free
 * for the next spawn. The pools only refer to their nodes, which can be destroyed elsewhere, so
 * destroyed ones are dropped before the slots are used.
 */
#include "game/framework/pools/PoolManager.h"

#include "engine/scene/Templates.h"

namespace qv {

bool PoolTemplate::Exists() const { return prototype_ || Templates::Has(path_); }

Node* PoolTemplate::Instantiate(Node* parent) const {
  // A prototype node takes precedence over the template path.
  return prototype_ ? prototype_->Clone(parent) : Templates::Instantiate(path_, parent);
}

void PoolManager::WarmPool(const PoolTemplate& prefab, int size, Kind type) {
  for (Pool& pool : _prefabLookup) pool.items.DropDestroyed();
  // A pool whose template is gone stays as long as it has items, since those may still be in use
  // and need releasing.
  std::erase_if(_prefabLookup, [](const Pool& pool) { return !pool.prefab.Exists() && pool.items.Count() == 0; });
  if (!prefab.Exists()) return Log::Error("There is no template \"{}\"", prefab.Name());
  if (FindBy(_prefabLookup, &Pool::prefab, prefab)) return Log::Error("\"{}\" has a pool already", prefab.Name());
  // The pool keeps this function and calls it whenever it has to grow, so it holds its own copy of
  // the template and asks for the root anew each time.
  const auto make = [this, prefab] { return prefab.Instantiate(Root()); };
  _prefabLookup.push_back({prefab, ObjectPool<Node>(make, size, type)});
  _dirty = true;
}

Node* PoolManager::SpawnObject(const PoolTemplate& prefab, Kind type, Vec3 position, Quat rotation, Node* parent,
                               bool worldPositionStays) {
  // A template that does not exist also goes through WarmPool, which logs the error. After the
  // next check the pool is certain to be there.
  if (!prefab.Exists() || !FindBy(_prefabLookup, &Pool::prefab, prefab)) WarmPool(prefab, 1, type);
  if (!prefab.Exists()) return nullptr;

  // With three items all in use, a fourth is made and the pool stays at four. The type applies
  // only to a new item; a reused one keeps its own.
  Node* item = FindBy(_prefabLookup, &Pool::prefab, prefab)->items.GetItem(type);
  item->SetParent(parent ? parent : Root(), worldPositionStays);
  // A rect item under a given parent takes x and y as its anchored position, and the rotation is
  // not applied.
  if (parent && item->HasRect()) {
    item->Rect().SetAnchoredPosition(Vec2(position));
  } else {
    item->SetLocalPosition(position);
    item->SetLocalRotation(rotation);
  }
  // A reused item was switched off on release, and comes back on only after it has been placed.
  item->SetActive(true);
  _dirty = true;
  return item;
}

Node* PoolManager::SpawnObject(const PoolTemplate& prefab, Vec3 position, Quat rotation, Node* parent,
                               bool worldPositionStays) {
  return SpawnObject(prefab, Kind::General, position, rotation, parent, worldPositionStays);
}

void PoolManager::ReleaseObject(Node* clone) {
  if (!clone) return;
  clone->SetActive(false);
  // Only items in use are found, so releasing the same node twice ends in the warning. The node is
  // switched off in either case.
  const auto pool = std::ranges::find_if(_prefabLookup, [&](const Pool& p) { return p.items.IsUsed(clone); });
  if (pool == _prefabLookup.end()) return Log::Warning("No pool contains the object: {}", clone->name);
  pool->items.ReleaseItem(clone);
  _dirty = true;
}

void PoolManager::ReleasePoolType(Kind type, const Selection& prefab) {
  // The loop runs over copies of the slots, so a release can change the pools meanwhile.
  for (const Slot& slot : Slots(prefab)) {
    if (slot.Used && slot.Type == type) ReleaseObject(slot.Item);
  }
}

void PoolManager::DestroyPool(const Selection& prefab) {
  // The items go first: once the pool is erased, nothing here would know of them and they would
  // stay in the scene.
  DestroyItems(prefab, [](const Slot&) { return true; });
  std::erase_if(_prefabLookup, [&](const Pool& pool) { return !prefab || pool.prefab == *prefab; });
}

void PoolManager::DestroyPoolUnused(const Selection& prefab) {
  // The pool itself remains and makes new items when it runs out.
  DestroyItems(prefab, [](const Slot& slot) { return !slot.Used; });
}

void PoolManager::DestroyPoolType(Kind type, const Selection& prefab) {
  DestroyItems(prefab, [type](const Slot& slot) { return slot.Type == type; });
}

void PoolManager::OnPoolRootDestroyed() {
  // Items in use may hang under other parents and would not go with the root, so they are
  // destroyed here. The next call to Root makes a new one.
  DestroyItems({}, [](const Slot& slot) { return slot.Used; });
  _poolRoot = nullptr;
}

void PoolManager::Update() {
  // While logging is off the flag is left set, so switching it on reports the earlier changes at
  // the next update.
  if (!LogStatus || !std::exchange(_dirty, false)) return;
  for (const auto& [prefab, items] : _prefabLookup) {
    Log::Info("Object Pool for Prefab: {0} In Use: {1} Total {2}", prefab.Name(), items.CountUsedItems(),
              items.Count());
  }
}

// The manager outlasts scene loads, but its items end with their scene, and so does their root.
Node* PoolManager::Root() {
  if (!_poolRoot || _poolRoot->GetScene()->IsBeingReplaced()) {
    _poolRoot = Node::Create("[PoolRoot]");
    _poolRoot->Add<PoolRoot>();
  }
  return _poolRoot;
}

// An empty selection takes in every pool. Destroyed items are dropped first, so each slot returned
// has a live node.
std::vector<PoolManager::Slot> PoolManager::Slots(const Selection& prefab) {
  std::vector<Slot> slots;
  for (Pool& pool : _prefabLookup) {
    if (prefab && pool.prefab != *prefab) continue;
    pool.items.DropDestroyed();
    for (int i = pool.items.Count() - 1; i >= 0; --i) slots.push_back(pool.items.GetPoolItem(i));
  }
  return slots;
}

void PoolManager::DestroyItems(const Selection& prefab, const std::function<bool(const Slot&)>& matches) {
  for (const Slot& slot : Slots(prefab)) {
    if (matches(slot)) slot.Item->Destroy();
  }
  // Dropped at once, so that no later spawn is given a node that was just destroyed.
  for (Pool& pool : _prefabLookup) pool.items.DropDestroyed();
  _dirty = true;
}

}  // namespace qv
