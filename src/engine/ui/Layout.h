#pragma once

#include <limits>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace qv {

/// How a node is sized. A node without one keeps the size of its rectangle.
struct LayoutRules {
  /// On a side that fits, the size follows the content; on another, the rectangle's own size stands.
  glm::bvec2 fit{true, true};
  glm::bvec2 fill{false, false};
  float grow = 0;
  Vec2 minSize{0, 0};
  Vec2 maxSize{std::numeric_limits<float>::max()};
  std::optional<Alignment> alignSelf;
  Vec2 nudge{0, 0};
  /// Placed by its anchors even when its parent has a flow.
  bool outOfFlow = false;
  /// Takes room only along its row or column.
  bool isGap = false;
};

class LayoutElement : public Component {
 public:
  const LayoutRules& Rules() const { return rules_; }
  /// Lays the node out again before its rectangle is next needed.
  LayoutRules& EditRules();
  /// Adds to the nudge and moves the node at once. It costs no layout, so it suits a motion.
  void Shift(Vec2 by);

 private:
  friend class LayoutBox;

  LayoutRules rules_;
  /// A node that a flow has sized keeps that size when the flow is switched off or it is taken out, as a clone is.
  bool wasInFlow_ = false;
};

enum class Flow { Stack, Row, Column, Grid };

struct FlowSettings {
  Flow flow = Flow::Stack;
  Insets padding;
  Vec2 gap{0, 0};
  Alignment align = Alignment::Center;
  Alignment justify = Alignment::Center;
  /// A grid's. A side of 0 follows the children.
  int columns = 1;
  Vec2 cellSize{0, 0};
};

/// Places its node's active children. Disabled, it leaves them, and the node's size, as they are.
class LayoutGroup : public Component {
 public:
  const FlowSettings& Settings() const { return settings_; }
  /// Lays the node out again before its rectangle is next needed.
  FlowSettings& EditSettings();

 protected:
  void OnEnable() override;

 private:
  FlowSettings settings_;
};

namespace layout {

/// Has the scene report its changes here.
void Install();
/// Notes that something which decides the size of the node, or of its children, has changed.
void Invalidate(Node& node);
/// Lays out what was invalidated. Runs by itself every frame, and before a rectangle is read or a subtree cloned.
void Flush();
bool IsRunning();
/// Gives one side a size of its own, which the content no longer changes.
void SetFixedSize(Node& node, Axis axis, float size);

}  // namespace layout

}  // namespace qv
