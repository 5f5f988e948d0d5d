/*
 * Sizes and places a node and its active descendants, one axis at a time. The constructor builds a
 * tree of boxes, parting the children that a flow places from the free ones. `Measure` fills in
 * what each box would like, `SizeFreely` settles boxes that no flow sizes, and `Arrange` divides
 * each box's actual size among its children. Results go straight into the rectangles, from which
 * later steps read them back. The boxes last for one pass, but `Admit` also leaves marks on the
 * layout elements.
 */
#include "engine/ui/LayoutBox.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Lists.h"
#include "engine/core/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace qv {
namespace {

const LayoutRules kOwnSize{.fit = {false, false}};

// `Stretch` counts as the centre, which shows when a maximum keeps a child short: 60 in a slot of
// 100 starts 20 in.
float LeadingShare(Alignment alignment) {
  return alignment == Alignment::Start ? 0 : alignment == Alignment::End ? 1 : 0.5f;
}

float Gaps(int count, float gap) { return static_cast<float>(std::max(count - 1, 0)) * gap; }

/// The one limit under which the sizes add up to no more than `room`: the largest give way first.
float CommonLimit(std::vector<float> sizes, float room) {
  // In ascending order, each size that fits its equal share leaves the rest to the larger ones.
  // Sizes 20, 50 and 80 in a room of 120: 20 is under 40, 50 just meets its share of 50, and 80
  // exceeds 50, so the limit is 50. If all fit, there is no limit.
  std::ranges::sort(sizes);
  for (int i = 0; i < Count(sizes); ++i) {
    const float share = room / static_cast<float>(Count(sizes) - i);
    if (sizes[i] > share) return std::max(share, 0.0f);
    room -= sizes[i];
  }
  return std::numeric_limits<float>::max();
}

}  // namespace

LayoutBox::LayoutBox(Node& node) : node_(&node), parts_(node) {
  for (Node* child : node.Children()) {
    if (child->IsActive() && child->HasRect()) Admit(LayoutBox(*child));
  }
}

void LayoutBox::Admit(LayoutBox child) {
  // With no enabled flow every child is free, and keeps its place by its anchors.
  if (!parts_.flow || child.Rules().outOfFlow) return free_.push_back(std::move(child));
  if (LayoutElement* element = child.parts_.element) {
    element->wasInFlow_ = true;
    // Growing wins over a size of its own.
    for (const Axis axis : {kHorizontal, kVertical}) {
      if (FlowsAlong(axis) && element->rules_.grow > 0) element->rules_.fit[axis] = true;
    }
  }
  inFlow_.push_back(std::move(child));
}

// Asks `NodeParts` rather than the node, so that a disabled group or element does not count.
// Whether the node is active is left to the caller.
bool LayoutBox::IsInFlow(Node& node) {
  if (!node.Parent() || !NodeParts(*node.Parent()).flow) return false;
  const LayoutElement* element = NodeParts(node).element;
  return !element || !element->Rules().outOfFlow;
}

// The horizontal axis must be finished first: `MeasureGraphic` takes the width for wrapping from
// the rectangle, where `Arrange` has just written it.
void LayoutBox::LayOut() {
  for (const Axis axis : {kHorizontal, kVertical}) {
    Measure(axis);
    SizeFreely(axis);
    Arrange(axis);
  }
}

const LayoutRules& LayoutBox::Rules() const { return parts_.element ? parts_.element->Rules() : kOwnSize; }

// A container's image is its background, and has no say in its size.
Graphic* LayoutBox::SizingGraphic() const {
  if (parts_.content) return parts_.content;
  return node_->Get<LayoutGroup>() ? nullptr : parts_.image;
}

// Needs a flow, as `Settings` reads it unchecked.
bool LayoutBox::FlowsAlong(Axis axis) const {
  return Settings().flow == (axis == kHorizontal ? Flow::Row : Flow::Column);
}

// An explicit weight wins over `fill`, which counts as a weight of 1. `grow` names no axis, so
// this is asked along the parent's line alone.
float LayoutBox::GrowAlong(Axis axis) const { return Rules().grow > 0 ? Rules().grow : Rules().fill[axis] ? 1 : 0; }

float LayoutBox::Limited(float size, Axis axis) const {
  // The minimum is applied last and wins a conflict: with a maximum of 30 and a minimum of 40, the
  // result is 40.
  return std::max(std::min(size, Rules().maxSize[axis]), Rules().minSize[axis]);
}

void LayoutBox::Measure(Axis axis) {
  for (LayoutBox& child : inFlow_) child.Measure(axis);
  for (LayoutBox& child : free_) child.Measure(axis);

  preferred_[axis] = node_->Rect().GetPlacement().sizeDelta[axis];
  if (!Rules().fit[axis]) return;

  fills_[axis] = Rules().fill[axis];
  shrinks_[axis] = parts_.content && parts_.content->CanShrink();
  std::optional<float> content = MeasureGraphic(axis);
  if (parts_.flow) {
    // The graphic was measured inside the padding and shares that space with the children, so the
    // larger of the two counts and the padding is added once.
    content = std::max(content.value_or(0), MeasureFlow(axis)) + Settings().padding.Total(axis);
    for (const LayoutBox& child : inFlow_) {
      // Along the line, a child takes spare room by its weight; across it, a wish to fill is
      // passed up from any depth.
      fills_[axis] |= FlowsAlong(axis) ? child.GrowAlong(axis) > 0 : child.fills_[axis];
      shrinks_[axis] |= axis == kHorizontal && child.shrinks_[axis];
    }
  } else if (!shrinks_[axis] && (Rules().fill[axis] || (!content && Rules().grow > 0))) {
    // A box that lives on the room it is given asks for none itself, down to its minimum. Text
    // that can shrink still asks for its natural size, so that its parent makes room for it.
    content = 0;
  }
  preferred_[axis] = Limited(content.value_or(preferred_[axis]), axis);
}

std::optional<float> LayoutBox::MeasureGraphic(Axis axis) const {
  const Graphic* graphic = SizingGraphic();
  if (!graphic) return std::nullopt;
  const Vec2 size = parts_.ContentRect(node_->Rect().LocalRect()).Size();
  if (axis == kVertical) return graphic->ContentHeight(size.x);
  // A height that follows the content is not settled during the horizontal pass, so it is not
  // offered as a basis for the width.
  return graphic->ContentWidth(Rules().fit[kVertical] ? std::nullopt : std::optional(size.y));
}

float LayoutBox::MeasureFlow(Axis axis) const {
  if (FlowsAlong(axis)) return MeasureLine(axis);
  if (Settings().flow != Flow::Grid) return Largest(inFlow_, axis);

  // The width counts every column, even those that the children do not reach.
  const int columns = Settings().columns;
  if (axis == kHorizontal)
    return GridCell(inFlow_, axis) * static_cast<float>(columns) + Gaps(columns, Settings().gap.x);
  float height = 0;
  int rows = 0;
  // Each row is as high as its own tallest child: heights 10, 30 and 20 in two columns with a gap
  // of 5 give 30 + 20 + 5 = 55. `columns` must be at least 1, as it is the step of the loop.
  for (int first = 0; first < Count(inFlow_); first += columns, ++rows) {
    height += GridCell(std::span(inFlow_).subspan(first, std::min(columns, Count(inFlow_) - first)), axis);
  }
  return height + Gaps(rows, Settings().gap.y);
}

// Growing children share by weight, so the one that needs most for its weight decides for all of them.
float LayoutBox::MeasureLine(Axis axis) const {
  // With gaps of 10, a fixed child of 50, and weights 1 and 2 preferring 40 and 60, the weight
  // unit is 40 and the length 20 + 50 + 3 * 40 = 190.
  float length = Gaps(Count(inFlow_), Settings().gap[axis]), weights = 0, perWeight = 0;
  for (const LayoutBox& child : inFlow_) {
    if (const float weight = child.GrowAlong(axis); weight > 0) {
      weights += weight;
      perWeight = std::max(perWeight, child.preferred_[axis] / weight);
    } else {
      length += child.preferred_[axis];
    }
  }
  return length + weights * perWeight;
}

float LayoutBox::Largest(std::span<const LayoutBox> boxes, Axis axis) {
  float largest = 0;
  for (const LayoutBox& box : boxes) {
    // A gap has no say across the line, or a long spacer in a row would also make the row tall.
    if (!box.Rules().isGap) largest = std::max(largest, box.preferred_[axis]);
  }
  return largest;
}

float LayoutBox::GridCell(std::span<const LayoutBox> boxes, Axis axis) const {
  return Settings().cellSize[axis] > 0 ? Settings().cellSize[axis] : Largest(boxes, axis);
}

void LayoutBox::Arrange(Axis axis) {
  if (parts_.flow) {
    const FlowSettings& settings = Settings();
    const float start = settings.padding.Leading(axis);
    // The room comes from the rectangle rather than `preferred_`, so this box must have been sized
    // already, by its parent or by `SizeFreely`.
    const float room = node_->Rect().Size()[axis] - settings.padding.Total(axis);
    if (FlowsAlong(axis)) {
      ArrangeLine(axis, start, room);
    } else if (settings.flow == Flow::Grid) {
      axis == kHorizontal ? ArrangeGridColumns(start, room) : ArrangeGridRows(start);
    } else {
      // In a stack `align` is horizontal and `justify` vertical. A row or column uses `align`
      // across its line, and `justify` goes to `ArrangeLine`.
      const Alignment alignment = settings.flow == Flow::Stack && axis == kVertical ? settings.justify : settings.align;
      for (LayoutBox& child : inFlow_)
        child.PlaceInSlot(axis, start, room, child.Rules().alignSelf.value_or(alignment));
    }
  }
  // Children descend after they are placed, because each divides the size it was just given.
  for (LayoutBox& child : inFlow_) child.Arrange(axis);
  for (LayoutBox& child : free_) {
    child.SizeFreely(axis);
    child.Arrange(axis);
  }
}

void LayoutBox::SizeFreely(Axis axis) {
  RectTransform::Placement placement = node_->Rect().GetPlacement();
  const bool isStretched = placement.anchorMin[axis] != placement.anchorMax[axis];
  // Leaves alone a side that its anchors stretch, one with a size of its own, and one that a flow
  // has sized. `fit` is false without an element, so `element` is set where it is read here.
  if (isStretched || !Rules().fit[axis] || (parts_.element->wasInFlow_ && !Rules().outOfFlow)) return;

  float size = preferred_[axis];
  if (axis == kHorizontal && shrinks_[axis]) {
    // What was put at a point may overhang its parent, as a caption does its icon.
    Node* parent = node_->Parent();
    // A width that can shrink is held to the parent's: 500 in a parent of 300 becomes 300. Out of
    // flow, or without a parent width above zero, the screen's width is the bound.
    const float room = Rules().outOfFlow || !parent || !parent->HasRect() ? 0 : parent->Rect().Size().x;
    size = Limited(std::min(size, room > 0 ? room : Screen::kWidth), axis);
  }
  placement.sizeDelta[axis] = size;
  node_->Rect().SetPlacement(placement);
}

void LayoutBox::ArrangeLine(Axis axis, float start, float room) {
  float gap = Settings().gap[axis];
  room -= Gaps(Count(inFlow_), gap);
  const std::vector<float> sizes = ShareOut(axis, room);
  // Slack is negative when the children overflow. Centred, an excess of 20 then hangs over by 10
  // at each end.
  const float slack = room - std::accumulate(sizes.begin(), sizes.end(), 0.0f);
  if (Settings().justify == Alignment::Stretch && Count(inFlow_) > 1 && slack > 0) {
    // Spare room widens the gaps: three children of 20 in a room of 100 leave 40, so each of the
    // two gaps grows by 20.
    gap += slack / static_cast<float>(Count(inFlow_) - 1);
  } else {
    start += slack * LeadingShare(Settings().justify);
  }
  for (int i = 0; i < Count(inFlow_); ++i) {
    inFlow_[i].Place(axis, start, sizes[i]);
    start += sizes[i] + gap;
  }
}

// Fixed children keep their size, shrinkable ones without a weight yield down to a common limit,
// and growing ones divide what is left by weight.
std::vector<float> LayoutBox::ShareOut(Axis axis, float room) const {
  const auto givesWay = [axis](const LayoutBox& child) { return axis == kHorizontal && child.shrinks_[axis]; };
  std::vector<float> yielding;
  float weights = 0, taken = 0;
  for (const LayoutBox& child : inFlow_) {
    const float weight = child.GrowAlong(axis);
    weights += weight;
    if (weight == 0 && givesWay(child)) {
      yielding.push_back(child.preferred_[axis]);
    } else {
      // Growing children reserve just their minimum. In a room of 300 with a fixed 100 and a
      // minimum of 80, a text of 150 is cut to 120, which leaves the growing child its 80.
      taken += weight > 0 ? child.Rules().minSize[axis] : child.preferred_[axis];
    }
  }
  const float limit = CommonLimit(std::move(yielding), room - taken);

  std::vector<float> sizes(inFlow_.size());
  for (int i = 0; i < Count(inFlow_); ++i) {
    const LayoutBox& child = inFlow_[i];
    if (child.GrowAlong(axis) > 0) continue;
    sizes[i] = givesWay(child) ? child.Limited(std::min(child.preferred_[axis], limit), axis) : child.preferred_[axis];
    room -= sizes[i];
  }
  for (int i = 0; i < Count(inFlow_); ++i) {
    const float weight = inFlow_[i].GrowAlong(axis);
    // Limits apply after the sharing, and what they cut off is not shared out again; `ArrangeLine`
    // sees it as slack. A room of 90 with weights 1 and 2 gives 30 and 60; a maximum of 40 on the
    // second leaves 20 over.
    if (weight > 0) sizes[i] = inFlow_[i].Limited(room * weight / weights, axis);
  }
  return sizes;
}

void LayoutBox::ArrangeGridColumns(float start, float room) {
  const FlowSettings& settings = Settings();
  const bool isFixed = settings.cellSize.x > 0;
  const auto columns = static_cast<float>(settings.columns);
  room -= Gaps(settings.columns, settings.gap.x);

  float cell = GridCell(inFlow_, kHorizontal);
  const bool sharesRoom = settings.align == Alignment::Stretch || settings.justify == Alignment::Stretch ||
                          std::ranges::any_of(inFlow_, [&](const LayoutBox& child) {
                            // One shrinkable child is enough to narrow all columns once they
                            // overflow: three cells of 120 in a room of 300 become 100 each.
                            return child.fills_.x || (child.shrinks_.x && cell * columns > room);
                          });
  if (sharesRoom && !isFixed) cell = room / columns;

  start += (room - cell * columns) * LeadingShare(settings.justify);
  for (int i = 0; i < Count(inFlow_); ++i) {
    const float left = start + static_cast<float>(i % settings.columns) * (cell + settings.gap.x);
    // A cell size set in the settings is meant for the children too, so those that fit their
    // content are stretched to it.
    inFlow_[i].PlaceInSlot(kHorizontal, left, cell, isFixed ? Alignment::Stretch : settings.align);
  }
}

void LayoutBox::ArrangeGridRows(float start) {
  const FlowSettings& settings = Settings();
  // Rows of unset height put their children at the top, and room left below the last row stays
  // empty.
  const Alignment alignment = settings.cellSize.y > 0 ? Alignment::Stretch : Alignment::Start;
  for (int first = 0; first < Count(inFlow_); first += settings.columns) {
    const std::span row = std::span(inFlow_).subspan(first, std::min(settings.columns, Count(inFlow_) - first));
    const float height = GridCell(row, kVertical);
    for (LayoutBox& child : row) child.PlaceInSlot(kVertical, start, height, alignment);
    start += height + settings.gap.y;
  }
}

void LayoutBox::PlaceInSlot(Axis axis, float start, float room, Alignment alignment) {
  float size = preferred_[axis];
  const bool takesRoom = fills_[axis] || alignment == Alignment::Stretch || (shrinks_[axis] && size > room);
  // A side with a size of its own is aligned in the slot but never resized, even under `Stretch`.
  if (Rules().fit[axis] && takesRoom) size = Limited(room, axis);
  Place(axis, start + (room - size) * LeadingShare(alignment), size);
}

// `start` counts from the parent's left or top edge.
void LayoutBox::Place(Axis axis, float start, float size) {
  RectTransform::Placement placement = node_->Rect().GetPlacement();
  placement.anchorMin[axis] = placement.anchorMax[axis] = anchor::kTopLeft[axis];
  placement.sizeDelta[axis] = size;
  // The vertical axis points up while `start` counts down, so the lower edge lies at minus start
  // minus size. A start of 10 and a size of 30 give -40, and a pivot of 0.5 puts the anchored
  // position at -25.
  const float corner = axis == kHorizontal ? start : -start - size;
  // The nudge is added on each placement, so a `Shift` outlasts the next layout.
  placement.anchoredPosition[axis] = corner + size * placement.pivot[axis] + Rules().nudge[axis];
  node_->Rect().SetPlacement(placement);
}

}  // namespace qv
