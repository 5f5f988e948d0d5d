/*
 * Records a node's set-up as a list of closures and replays it on real nodes later. Each chained
 * call appends a step through `Do`; no node is touched until `BuildUnder` or `BuildOnto` runs the
 * steps in the order written, so a later step can overwrite what an earlier one set. Children are
 * a step too, which builds each child under the node. The functions at the end return specs that
 * already hold steps, so calls chained to them run last and can change their defaults.
 */
#include "engine/ui/NodeSpec.h"

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeantOverlap.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"

namespace qv {
namespace {

using Placement = RectTransform::Placement;

LayoutRules& RulesOf(Node& node) { return node.GetOrAdd<LayoutElement>()->EditRules(); }
FlowSettings& FlowOf(Node& node) { return node.GetOrAdd<LayoutGroup>()->EditSettings(); }

template <class Edit>
void EditPlacement(Node& node, Edit edit) {
  Placement placement = node.Rect().GetPlacement();
  edit(placement);
  node.Rect().SetPlacement(placement);
}

// The anchors do the filling under a parent that has no flow.
void FillAlong(Node& node, Axis axis) {
  // `fit` goes with `fill`: `RecyclingList::FitAcross` stretches a cell only if its `fit` is on
  // across the list.
  RulesOf(node).fit[axis] = true;
  RulesOf(node).fill[axis] = true;
  EditPlacement(node, [axis](Placement& placement) {
    // Between anchors 0 and 1 the side is the parent's length plus `sizeDelta`, so an earlier size
    // must go: 400 + 0 in a parent of 400.
    placement.anchorMin[axis] = placement.sizeDelta[axis] = 0;
    placement.anchorMax[axis] = 1;
  });
}

/// A name for the node's path that a `Named`, or the name of a template's root, overrides.
NodeSpec Unnamed(const char* name) {
  // Only the pointer is kept, so `name` must outlive the spec, as a literal does.
  return NodeSpec().Do([name](Node& node) {
    if (node.name.empty()) node.name = name;
  });
}

NodeSpec Container(const char* name, const FlowSettings& settings, NodeSpecs children) {
  return Unnamed(name).Do([settings](Node& node) { FlowOf(node) = settings; }).Children(std::move(children));
}

}  // namespace

NodeSpec::NodeSpec() = default;
NodeSpec::NodeSpec(const NodeSpec&) = default;
NodeSpec::NodeSpec(NodeSpec&&) noexcept = default;
NodeSpec& NodeSpec::operator=(const NodeSpec&) = default;
NodeSpec& NodeSpec::operator=(NodeSpec&&) noexcept = default;
NodeSpec::~NodeSpec() = default;

Node& NodeSpec::BuildUnder(Node& parent) const {
  return *Node::Create({}, &parent, [this](Node& node) { BuildOnto(node); });
}

void NodeSpec::BuildOnto(Node& node) const {
  node.Rect();
  node.GetOrAdd<LayoutElement>();
  for (const auto& step : steps_) step(node);
  layout::Invalidate(node);
}

void NodeSpec::ReportMissing(const Node& node, const std::type_info& type) {
  Log::Error("The view of \"{}\" has no {}", node.Path(), TypeName(type));
}

// A step runs at every build of the spec or a copy of it, so it must leave its captures fit for
// the next run. What it captures by reference, as `Into` does with a field, must still exist then.
NodeSpec& NodeSpec::Do(std::function<void(Node&)> step) {
  steps_.push_back(std::move(step));
  return *this;
}

NodeSpec& NodeSpec::Named(std::string name) {
  return Do([name = std::move(name)](Node& node) { node.name = name; });
}

NodeSpec& NodeSpec::Hidden(bool hidden) {
  return Do([hidden](Node& node) { node.SetActive(!hidden); });
}

// The children are shared, so that copying a spec does not copy the tree under it.
NodeSpec& NodeSpec::Children(NodeSpecs children) {
  if (children.empty()) return *this;
  return Do([shared = std::make_shared<const NodeSpecs>(std::move(children))](Node& node) {
    for (const NodeSpec& child : *shared) child.BuildUnder(node);
  });
}

NodeSpec& NodeSpec::Child(NodeSpec child) { return Children(NodeSpecs(1, child)); }

NodeSpec& NodeSpec::OnClick(Action binding) {
  return With<Button>([binding = std::move(binding)](Button& button) { button.onClick.Bind(binding); });
}

NodeSpec& NodeSpec::Width(float width) {
  return Do([width](Node& node) { layout::SetFixedSize(node, kHorizontal, width); });
}

NodeSpec& NodeSpec::Height(float height) {
  return Do([height](Node& node) { layout::SetFixedSize(node, kVertical, height); });
}

NodeSpec& NodeSpec::Size(float width, float height) { return Width(width).Height(height); }
NodeSpec& NodeSpec::Size(Vec2 size) { return Size(size.x, size.y); }
NodeSpec& NodeSpec::Size(float side) { return Size(side, side); }

NodeSpec& NodeSpec::MinSize(float width, float height) {
  return Do([=](Node& node) { RulesOf(node).minSize = {width, height}; });
}

NodeSpec& NodeSpec::MaxWidth(float width) {
  return Do([width](Node& node) { RulesOf(node).maxSize.x = width; });
}

NodeSpec& NodeSpec::FillWidth() {
  return Do([](Node& node) { FillAlong(node, kHorizontal); });
}

NodeSpec& NodeSpec::FillHeight() {
  return Do([](Node& node) { FillAlong(node, kVertical); });
}

NodeSpec& NodeSpec::Fill() { return FillWidth().FillHeight(); }

NodeSpec& NodeSpec::Grow(float weight) {
  return Do([weight](Node& node) { RulesOf(node).grow = weight; });
}

NodeSpec& NodeSpec::AlignSelf(Alignment alignment) {
  return Do([alignment](Node& node) { RulesOf(node).alignSelf = alignment; });
}

NodeSpec& NodeSpec::Nudge(Vec2 offset) {
  return Do([offset](Node& node) {
    // Kept both as a rule and in the placement, and added each time: two nudges of 5 make 10. `At`
    // and `Anchors` assign the position, so a nudge written before them loses that half.
    RulesOf(node).nudge += offset;
    EditPlacement(node, [offset](Placement& placement) { placement.anchoredPosition += offset; });
  });
}

NodeSpec& NodeSpec::At(Vec2 point, Vec2 offset) {
  return Do([=](Node& node) {
    LayoutRules& rules = RulesOf(node);
    rules.outOfFlow = true;
    EditPlacement(node, [&](Placement& placement) {
      // `fill` chooses per axis between the point and the full span. After `FillWidth`,
      // `At(anchor::kTop)` gives anchors {0, 1} and {1, 1}, a bar along the top; unfilled, both
      // are {0.5, 1}. `FillWidth` written after `At` ends at the same anchors.
      placement.anchorMin = glm::mix(point, Vec2(0), rules.fill);
      placement.anchorMax = glm::mix(point, Vec2(1), rules.fill);
      placement.pivot = point;
      placement.anchoredPosition = offset;
    });
  });
}

NodeSpec& NodeSpec::Stretch(Insets insets) {
  return Anchors(anchor::kBottomLeft, anchor::kTopRight).Do([insets](Node& node) {
    // Offsets count from the parent's corners with y upwards, so right and top are negated to
    // point inwards. `Insets(10, 20)` in a parent of 400 by 300 leaves x 10 to 390 and y 20 to
    // 280.
    node.Rect().SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
  });
}

NodeSpec& NodeSpec::Anchors(Vec2 min, Vec2 max) {
  return Do([=](Node& node) {
    RulesOf(node).outOfFlow = true;
    EditPlacement(node, [&](Placement& placement) {
      // The size lasts only on an axis whose two anchors are equal, as elsewhere it would be added
      // to the stretched length: `Anchors({0, 1}, {1, 1})` turns a `sizeDelta` of {200, 60} into
      // {0, 60}.
      placement = {min, max, placement.pivot, Vec2(0), glm::mix(Vec2(0), placement.sizeDelta, glm::equal(min, max))};
    });
  });
}

NodeSpec& NodeSpec::Pivot(Vec2 pivot) {
  return Do([pivot](Node& node) {
    EditPlacement(node, [pivot](Placement& placement) {
      // A stretched side keeps its insets.
      const Vec2 shift = placement.sizeDelta * (pivot - placement.pivot);
      // Insets of 10 left and 30 right mean a `sizeDelta` of -40 and, at pivot 0.5, a position of
      // -10. Pivot 0 shifts that by -40 * -0.5 = 20 to 10, and both edges stay. Where the anchors
      // are equal the position stays instead, and the node moves to put its new pivot there. The
      // shift needs the old pivot, so the new one is stored last.
      placement.anchoredPosition += glm::mix(shift, Vec2(0), glm::equal(placement.anchorMin, placement.anchorMax));
      placement.pivot = pivot;
    });
  });
}

NodeSpec& NodeSpec::Scale(float scale) { return Scale(Vec2(scale)); }

NodeSpec& NodeSpec::Scale(Vec2 scale) {
  return Do([scale](Node& node) { node.SetLocalScale(Vec3(scale, 1)); });
}

NodeSpec& NodeSpec::Rotate(float degrees) {
  return Do([degrees](Node& node) { node.SetLocalEuler({0, 0, degrees}); });
}

NodeSpec& NodeSpec::Padding(Insets padding) {
  return Do([padding](Node& node) { FlowOf(node).padding = padding; });
}

NodeSpec& NodeSpec::Padding(float sides, float topAndBottom) { return Padding(Insets(sides, topAndBottom)); }
NodeSpec& NodeSpec::Gap(float gap) { return Gap(gap, gap); }

NodeSpec& NodeSpec::Gap(float columns, float rows) {
  return Do([=](Node& node) { FlowOf(node).gap = {columns, rows}; });
}

NodeSpec& NodeSpec::Align(Alignment alignment) {
  return Do([alignment](Node& node) { FlowOf(node).align = alignment; });
}

NodeSpec& NodeSpec::Justify(Alignment alignment) {
  return Do([alignment](Node& node) { FlowOf(node).justify = alignment; });
}

NodeSpec& NodeSpec::Background(std::string_view sprite, Color tint) {
  // The sprite is looked up once, when the spec is written, so the step holds no view of a string
  // that may be gone by the build.
  return With<Image>([sprite = Sprite::Find(sprite), tint](Image& image) {
    image.SetSprite(sprite);
    image.color = tint;
    image.raycastTarget = true;
  });
}

NodeSpec& NodeSpec::Tint(Color color) {
  return Do([color](Node& node) {
    // The label comes first, so a text with a `Background` on the same node has its text coloured
    // and not its picture. Otherwise the search includes children, if an earlier step added them.
    Graphic* graphic = node.Get<Label>();
    if (!graphic) graphic = Find<Graphic>(node);
    if (graphic) graphic->color = color;
  });
}

NodeSpec& NodeSpec::Alpha(float alpha) {
  return With<CanvasGroup>([alpha](CanvasGroup& group) { group.alpha = alpha; });
}

NodeSpec& NodeSpec::Clipped(float cornerRadius) {
  return With<Mask>([cornerRadius](Mask& mask) { mask.cornerRadius = cornerRadius; });
}

NodeSpec& NodeSpec::MeantToOverlap(std::string reason) {
  return With<MeantOverlap>([reason = std::move(reason)](MeantOverlap& mark) { mark.reason = reason; });
}

NodeSpec& NodeSpec::MeantToDim(std::string reason) {
  return MeantToOverlap(std::move(reason)).With<MeantOverlap>([](MeantOverlap& mark) { mark.setsAside = true; });
}

NodeSpec& NodeSpec::BlocksTouches(bool blocks) {
  return Do([blocks](Node& node) {
    // Only a graphic that is already on this node counts. Without one, even `false` adds a
    // `TouchBlocker`, but a disabled one.
    if (Graphic* graphic = node.Get<Graphic>()) {
      graphic->raycastTarget = blocks;
    } else {
      node.GetOrAdd<TouchBlocker>()->SetEnabled(blocks);
    }
  });
}

NodeSpec& NodeSpec::SortingOrder(int order) {
  return With<Canvas>([order](Canvas& canvas) {
    canvas.sortingOrder = order;
    canvas.overrideSorting = true;
  });
}

NodeSpec Row(NodeSpecs children) { return Container("Row", {.flow = Flow::Row}, std::move(children)); }

NodeSpec Column(NodeSpecs children) {
  return Container("Column", {.flow = Flow::Column, .justify = Alignment::Start}, std::move(children));
}

NodeSpec Stack(NodeSpecs children) { return Container("Stack", {}, std::move(children)); }
NodeSpec Grid(int columns, NodeSpecs children) { return Grid(columns, Vec2(0), std::move(children)); }

NodeSpec Grid(int columns, Vec2 cellSize, NodeSpecs children) {
  return Container("Grid", {.flow = Flow::Grid, .columns = std::max(columns, 1), .cellSize = cellSize},
                   std::move(children));
}

NodeSpec Group(NodeSpecs children) { return Unnamed("Group").Children(std::move(children)); }

NodeSpec Spacer() { return Unnamed("Spacer").Grow(); }

NodeSpec Spacer(float length) {
  // Both sides get the length, so the same spacer works in a row and in a column.
  return Unnamed("Spacer").Size(length).Do([](Node& node) { RulesOf(node).isGap = true; });
}

NodeSpec Picture(std::string_view sprite) { return Picture(Sprite::Find(sprite)); }

NodeSpec Picture(const Sprite* sprite) {
  return Unnamed("Picture").With<Image>([sprite](Image& image) {
    image.SetSprite(sprite);
    image.preserveAspect = true;
    // Otherwise an image without a sprite would show as a flat colour, which is what `Solid`
    // relies on.
    image.solidWithoutSprite = false;
  });
}

NodeSpec Solid(Color color) { return Unnamed("Solid").With<Image>().Tint(color); }

NodeSpec Text(std::string text, float size) {
  return Unnamed("Text").With<Label>([text = std::move(text), size](Label& label) {
    label.SetText(text);
    label.EditStyle().size = size;
  });
}

NodeSpec Scrolling(NodeSpec content, Axis axis) {
  // These steps follow the content's own and so override where it placed itself. Vertical content
  // spans the width and hangs from the top edge by its pivot, so it grows downwards.
  content.Do([axis](Node& node) { FillAlong(node, Across(axis)); })
      .At(axis == kVertical ? anchor::kTop : anchor::kLeft);
  return Unnamed("Scroll").Fill().Clipped().Child(std::move(content)).Do([axis](Node& node) {
    ScrollView& scroll = *node.GetOrAdd<ScrollView>();
    scroll.axis = axis;
    // The `Child` step has just run, so the last child is the content even if the node had others
    // before.
    scroll.content = node.Children().back();
  });
}

NodeSpec Recycling(NodeSpecs cellTemplates, Axis axis, float gap, Insets padding) {
  for (NodeSpec& cell : cellTemplates) cell.Hidden();
  // A `Group` has no flow, which leaves the list to place the cells. The list sits on the
  // `ScrollView`'s node, where `RecyclingList::Scroll` looks for it.
  return Scrolling(Group(std::move(cellTemplates)).Named("Content"), axis)
      .With<RecyclingList>([=](RecyclingList& list) {
        list.gap = gap;
        list.padding = padding;
      });
}

}  // namespace qv
