#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/NodeParts.h"

namespace qv {

/// A node and its active descendants during one pass of the layout. Widths are settled first, measured from the leaves
/// up and handed out from the root down; then heights, which may depend on them.
class LayoutBox {
 public:
  explicit LayoutBox(Node& node);

  /// Whether the node's parent places it.
  static bool IsInFlow(Node& node);
  void LayOut();

 private:
  const LayoutRules& Rules() const;
  const FlowSettings& Settings() const { return parts_.flow->Settings(); }
  Graphic* SizingGraphic() const;
  bool FlowsAlong(Axis axis) const;
  float GrowAlong(Axis axis) const;
  float Limited(float size, Axis axis) const;
  void Admit(LayoutBox child);

  void Measure(Axis axis);
  std::optional<float> MeasureGraphic(Axis axis) const;
  float MeasureFlow(Axis axis) const;
  float MeasureLine(Axis axis) const;
  static float Largest(std::span<const LayoutBox> boxes, Axis axis);
  float GridCell(std::span<const LayoutBox> boxes, Axis axis) const;

  void Arrange(Axis axis);
  void SizeFreely(Axis axis);
  void ArrangeLine(Axis axis, float start, float room);
  std::vector<float> ShareOut(Axis axis, float room) const;
  void ArrangeGridColumns(float start, float room);
  void ArrangeGridRows(float start);
  void PlaceInSlot(Axis axis, float start, float room, Alignment alignment);
  void Place(Axis axis, float start, float size);

  Node* node_;
  NodeParts parts_;
  std::vector<LayoutBox> inFlow_;
  std::vector<LayoutBox> free_;
  Vec2 preferred_{0, 0};
  /// It, or something in it, can use all the room there is.
  glm::bvec2 fills_{false, false};
  /// It can do with less than its preferred size.
  glm::bvec2 shrinks_{false, false};
};

}  // namespace qv
