/*
 * Sorts a node's enabled components into typed slots in a single walk. `RoleOf` looks up what a
 * component's concrete type is for, and `ChooseFiler` works that out by casts when a type is first
 * met. The result is a snapshot: components enabled or disabled later do not change it.
 */
#include "engine/ui/NodeParts.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"

namespace qv {
namespace {

using Filer = void (*)(NodeParts& parts, Component& component);

template <class T>
bool Is(Component& component) {
  return dynamic_cast<T*>(&component) != nullptr;
}

template <class T, T* NodeParts::* slot>
void File(NodeParts& parts, Component& component) {
  // The static cast relies on `ChooseFiler` having tested the type. Of two components for one
  // slot, the later one stays.
  parts.*slot = static_cast<T*>(&component);
}

Filer ChooseFiler(Component& component) {
  if (Is<Canvas>(component)) return File<Canvas, &NodeParts::canvas>;
  if (Is<CanvasGroup>(component)) return File<CanvasGroup, &NodeParts::group>;
  if (Is<Mask>(component)) return File<Mask, &NodeParts::mask>;
  if (Is<HoleMask>(component)) return File<HoleMask, &NodeParts::hole>;
  if (Is<Control>(component)) return File<Control, &NodeParts::control>;
  // Images must be tested before graphics in general, or they would be filed as content and a
  // background would count as such.
  if (Is<Image>(component)) return File<Graphic, &NodeParts::image>;
  if (Is<Graphic>(component)) return File<Graphic, &NodeParts::content>;
  if (Is<LayoutElement>(component)) return File<LayoutElement, &NodeParts::element>;
  if (Is<LayoutGroup>(component)) return File<LayoutGroup, &NodeParts::flow>;
  return nullptr;
}

struct Role {
  // Null for a type that fills no slot; it may still catch touches.
  Filer file;
  bool catchesTouches;
};

/// Casts are slow, so each type is sorted only once.
const Role& RoleOf(Component& component) {
  static std::unordered_map<const std::type_info*, Role> roles;
  const auto [entry, isNew] = roles.try_emplace(&typeid(component));
  if (isNew) {
    entry->second = {ChooseFiler(component),
                     Is<PointerHandler>(component) || Is<DragHandler>(component) || Is<TouchBlocker>(component)};
  }
  // References into an `unordered_map` survive insertions, so the role stays valid as more types
  // are met.
  return entry->second;
}

}  // namespace

NodeParts::NodeParts(const Node& node) {
  for (const auto& component : node.Components()) {
    if (!component->IsEnabled()) continue;
    const Role& role = RoleOf(*component);
    if (role.file) role.file(*this, *component);
    catchesTouches |= role.catchesTouches;
  }
  // `raycastTarget` belongs to the single graphic and can change, so it is read here instead of
  // being kept with the type's role.
  catchesTouches |= (image && image->raycastTarget) || (content && content->raycastTarget);
}

bool NodeParts::StartsLayer() const { return canvas && canvas->IsLayer(); }

Rect NodeParts::ContentRect(const Rect& rect) const {
  const Insets padding = flow ? flow->Settings().padding : Insets{};
  // The minimum corner is the lower left, hence `bottom` goes with `left`. Without an enabled flow
  // there is no padding.
  return {rect.min + Vec2(padding.left, padding.bottom), rect.max - Vec2(padding.right, padding.top)};
}

}  // namespace qv
