/*
 * Draws, hit-tests and lists the interface by walking the node tree from each layer that
 * `Canvas::Layers` gives. Drawing and listing go back to front, and hit-testing front to back, so
 * that the topmost node wins. Every walk passes over nested layers, which get a walk of their own.
 * Shade and limits are handed down by value, so what one child changes never reaches its siblings.
 * `ui::Start` comes first, as it gives the renderer its draw function; `BeginFrame` then routes
 * the touches.
 */
#include "engine/ui/Interface.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/NodeParts.h"
#include "engine/ui/TouchRouter.h"

namespace qv {
namespace {

/// Below this, nothing of a graphic shows.
constexpr float kInvisibleAlpha = 1.0f / 255;
/// Inside a mask, children are taken to reach no further than this beyond their parent.
constexpr float kOverhang = 300;

TouchRouter router;

// Alphas multiply on the way down: a group at 0.5 inside another at 0.5 shows at 0.25. Grey, once
// on, stays on. A control greys by its own `interactable` alone, so a group that is switched off
// does not grey the controls under it.
Shade Shaded(Shade shade, const NodeParts& parts) {
  if (parts.group) shade = {shade.alpha * Clamp01(parts.group->alpha), shade.grey || parts.group->grey};
  if (parts.control) {
    shade.alpha *= parts.control->ArmingAlpha();
    shade.grey |= parts.control->greysWhenNotInteractable && !parts.control->interactable;
  }
  return shade;
}

/// What a layer inherits from the tree that it is lifted out of.
Shade ShadeAbove(const Node& node) {
  const Node* parent = node.Parent();
  return parent ? Shaded(ShadeAbove(*parent), NodeParts(*parent)) : Shade{};
}

class Painter {
 public:
  explicit Painter(DrawList& list) : list_(list) {}

  // Only the shade comes down from above. A layer inside a mask or a pressed control is neither
  // cut nor shrunk by it.
  void PaintLayer(Node& root) { Paint(root, NodeParts(root), {.shade = ShadeAbove(root)}); }

 private:
  struct Inherited {
    Shade shade;
    /// Pressed controls are shrunk by this, in canvas space.
    float scale = 1;
    Vec2 shift{0, 0};
    bool isMasked = false;
  };

  // Applies the shrinking after the node's own matrix, in canvas space. Hit-testing does not use
  // it, so a pressed control keeps its full touch area.
  static Mat4 Sunk(Mat4 matrix, const Inherited& state) {
    if (state.scale == 1) return matrix;
    for (int column = 0; column < 4; ++column) matrix[column] *= Vec4(state.scale, state.scale, 1, 1);
    matrix[3] += Vec4(state.shift, 0, 0);
    return matrix;
  }

  void Paint(Node& node, const NodeParts& parts, Inherited state) {
    state.shade = Shaded(state.shade, parts);
    if (state.shade.alpha < kInvisibleAlpha) return;
    if (!node.HasRect()) return PaintChildren(node, state);

    if (const float scale = parts.control ? parts.control->DrawnScale() : 1; scale != 1) {
      // Shrinks about the control's middle: with the middle at x 100 and a scale of 0.94 the shift
      // is 6, so 100 stays at 94 + 6 and an edge at 50 moves to 53. The shift needs the outer
      // scale, so it must be worked out before `state.scale` changes.
      state.shift += node.Rect().WorldRect().Center() * (1 - scale) * state.scale;
      state.scale *= scale;
    }
    const std::optional<Rect> hole = parts.hole ? parts.hole->Hole() : std::nullopt;
    if (hole) {
      // The hole is in canvas space, so the node's own matrix must not apply to it. It stays open
      // through `PaintRect`, and so cuts the children too.
      list_.SetTransform(Mat4(1));
      list_.PushMask({.rect = *hole, .cornerRadius = parts.hole->cornerRadius, .inverted = true});
    }
    PaintRect(node, parts, state);
    if (hole) list_.PopMask();
  }

  void PaintRect(Node& node, const NodeParts& parts, Inherited state) {
    const Rect rect = node.Rect().LocalRect();
    list_.SetTransform(Sunk(node.WorldMatrix(), state));
    const Mask* mask = parts.mask;
    // Nothing under a mask shows outside it, so the whole branch can go.
    if (mask && !list_.IsVisible(rect)) return;
    // An empty rectangle says nothing about where the children are, so such a node is never
    // skipped here.
    if (state.isMasked && !rect.IsEmpty() && !list_.IsVisible({rect.min - kOverhang, rect.max + kOverhang})) return;

    // A plain rectangle needs only the clip; round corners or a shape need a mask as well.
    const bool isShaped = mask && (mask->cornerRadius > 0 || mask->shape);
    if (mask) list_.PushClip(rect, mask->softness);
    if (isShaped) list_.PushMask({.rect = rect, .cornerRadius = mask->cornerRadius, .picture = mask->shape});
    state.isMasked |= mask != nullptr;

    // The image lies behind the content, and the children over both. All are drawn before the mask
    // is popped, so it cuts this node's own graphics too.
    if (parts.image) parts.image->Draw(list_, rect, state.shade);
    if (parts.content) parts.content->Draw(list_, parts.ContentRect(rect), state.shade);
    PaintChildren(node, state);

    // Popped in the reverse order of pushing.
    if (isShaped) list_.PopMask();
    if (mask) list_.PopClip();
  }

  void PaintChildren(Node& node, const Inherited& state) {
    for (Node* child : node.Children()) {
      if (!child->IsActive()) continue;
      if (const NodeParts parts(*child); !parts.StartsLayer()) Paint(*child, parts, state);
    }
  }

  DrawList& list_;
};

bool Covers(Node& node, Vec2 point) {
  if (!node.HasRect()) return false;
  const Rect bounds = node.Rect().WorldRect();
  // The bounds of a turned node hold points outside it, so the point is tested again in the node's
  // own space. Empty bounds are refused first, before a node scaled to nothing has to map the
  // point back.
  return !bounds.IsEmpty() && bounds.Contains(point) && node.Rect().LocalRect().Contains(node.ToLocal(Vec3(point, 0)));
}

bool LetsTouchesThrough(const NodeParts& parts) { return parts.group && !parts.group->blocksRaycasts; }

// `HitInside` sees only the groups from the layer down, so those above a nested layer are asked
// here.
bool IsUntouchable(const Node* node) {
  return node && (LetsTouchesThrough(NodeParts(*node)) || IsUntouchable(node->Parent()));
}

Node* HitInside(Node& node, const NodeParts& parts, Vec2 point) {
  if (LetsTouchesThrough(parts) || (parts.mask && !Covers(node, point))) return nullptr;
  // A point in the hole misses the whole branch and can reach what lies behind.
  if (const auto hole = parts.hole ? parts.hole->Hole() : std::nullopt; hole && hole->Contains(point)) return nullptr;
  // Later children are drawn on top, so they are asked first, and the node itself last. Without a
  // mask, a child that sticks out of its parent can still be hit.
  for (int index = node.ChildCount() - 1; index >= 0; --index) {
    Node* child = node.Child(index);
    if (!child->IsActive()) continue;
    const NodeParts childParts(*child);
    if (Node* hit = childParts.StartsLayer() ? nullptr : HitInside(*child, childParts, point)) return hit;
  }
  return parts.catchesTouches && Covers(node, point) ? &node : nullptr;
}

// Collects the labels and controls that show, each with its rectangle in canvas space, cut to the
// screen and the masks above it.
struct Sighting {
  std::vector<VisibleElement> labels;
  std::vector<VisibleElement> controls;

  void Survey(Node& node, const NodeParts& parts, Shade shade, Rect clip) {
    shade = Shaded(shade, parts);
    if (shade.alpha < kInvisibleAlpha) return;
    const Rect rect = node.HasRect() ? node.Rect().WorldRect().Intersection(clip) : Rect{};
    // An index and not a reference, because `controls` may grow and move while the children are
    // surveyed.
    const std::size_t firstLabel = labels.size(), slot = controls.size();

    const auto* label = dynamic_cast<const Label*>(parts.content);
    if (label && !rect.IsEmpty() && !label->GetText().empty() && label->color.a * shade.alpha >= kInvisibleAlpha) {
      labels.push_back({&node, rect, label->Style().markup ? StripTags(label->GetText()) : label->GetText()});
    }
    const bool isControl = parts.control && !rect.IsEmpty();
    if (isControl) controls.push_back({&node, rect, {}});

    for (Node* child : node.Children()) {
      if (!child->IsActive()) continue;
      const NodeParts childParts(*child);
      if (!childParts.StartsLayer()) Survey(*child, childParts, shade, parts.mask ? rect : clip);
    }
    // A control is given the text of the first label found on it or below it.
    if (isControl && labels.size() > firstLabel) controls[slot].text = labels[firstLabel].text;
  }
};

/// Walks the tree as `Painter` does.
struct Inventory {
  // The area left by the masks so far, and the innermost of those masks.
  struct Limit {
    Rect clip;
    const Node* mask = nullptr;
  };

  std::vector<DrawnGraphic> graphics;

  void Take(Node& node, const NodeParts& parts, Shade shade, Limit limit) {
    shade = Shaded(shade, parts);
    if (shade.alpha < kInvisibleAlpha) return;
    if (node.HasRect()) {
      const Rect rect = node.Rect().LocalRect();
      if (parts.mask) limit = {limit.clip.Intersection(node.Rect().WorldRect()), &node};
      // Only an empty clip ends the branch. A graphic scrolled out of its mask is still listed,
      // with the clip to compare it to.
      if (limit.clip.IsEmpty()) return;
      if (parts.image) Add(node, *parts.image, rect, shade, limit);
      if (parts.content) Add(node, *parts.content, parts.ContentRect(rect), shade, limit);
    }
    for (Node* child : node.Children()) {
      if (!child->IsActive()) continue;
      if (const NodeParts childParts(*child); !childParts.StartsLayer()) Take(*child, childParts, shade, limit);
    }
  }

  void Add(Node& node, const Graphic& graphic, const Rect& rect, Shade shade, const Limit& limit) {
    const float alpha = graphic.color.a * shade.alpha;
    if (alpha >= kInvisibleAlpha) graphics.push_back({&node, &graphic, rect, limit.clip, limit.mask, alpha});
  }
};

Sighting SurveyAll() {
  Sighting sighting;
  for (const Canvas* layer : Canvas::Layers()) {
    Node& root = *layer->GetNode();
    sighting.Survey(root, NodeParts(root), ShadeAbove(root), {Vec2(0), Screen::Size()});
  }
  return sighting;
}

}  // namespace

// Also clears what an earlier run left behind. The click sound goes too, so it has to be set after
// this call.
void ui::Start() {
  layout::Install();
  Renderer::SetInterface(Draw);
  router = {};
  TouchRouter::ForgetVacancies();
  Button::SetClickSound({});
}

void ui::BeginFrame() {
  // Fitted before routing, so that touches are tested against the present screen size.
  Canvas::FitAllToScreen();
  router.Route();
}

void ui::Draw(DrawList& list) {
  // Fitted again, in case the screen has changed size since the frame began.
  Canvas::FitAllToScreen();
  Painter painter(list);
  for (const Canvas* layer : Canvas::Layers()) painter.PaintLayer(*layer->GetNode());
}

Node* ui::HitTest(Vec2 point) {
  const std::vector<Canvas*> layers = Canvas::Layers();
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    Node& root = *(*layer)->GetNode();
    if (Node* hit = IsUntouchable(&root) ? nullptr : HitInside(root, NodeParts(root), point)) return hit;
  }
  return nullptr;
}

Node* ui::PressTargetAt(Vec2 point) { return TouchRouter::PressTargetFrom(HitTest(point)); }

bool ui::IsSettlingAt(Vec2 point) { return TouchRouter::IsSettling(PressTargetAt(point), point); }

// Only touches that have just landed count. One that hits nothing is outside, and so is one on
// something that lies over the node without belonging to it.
bool ui::WasPressedOutside(const Node& node) {
  return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
    if (touch.phase != TouchPhase::Began) return false;
    const Node* hit = HitTest(touch.position);
    return !hit || !hit->IsInside(&node);
  });
}

// Goes by activity and inherited alpha alone: a node that is off the screen or cut away by a mask
// still counts as shown.
bool ui::IsShown(const Node& node) {
  return node.IsActiveInHierarchy() && Shaded(ShadeAbove(node), NodeParts(node)).alpha >= kInvisibleAlpha;
}

std::vector<VisibleElement> ui::VisibleLabels() { return SurveyAll().labels; }
std::vector<VisibleElement> ui::VisibleControls() { return SurveyAll().controls; }

std::vector<DrawnGraphic> ui::DrawnGraphics() {
  Canvas::FitAllToScreen();
  Inventory inventory;
  for (const Canvas* layer : Canvas::Layers()) {
    Node& root = *layer->GetNode();
    inventory.Take(root, NodeParts(root), ShadeAbove(root), {.clip = {Vec2(0), Screen::Size()}});
  }
  return inventory.graphics;
}

}  // namespace qv
