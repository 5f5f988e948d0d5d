#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "engine/ui/Placement.h"

namespace qv {

struct Sprite;
class NodeSpec;

using NodeSpecs = std::vector<NodeSpec>;

/// The description of a node and all under it, in which views are written. Its calls take effect in the order written.
///
/// A node is as large as its content (its children in a flow, its text, its picture) unless it is given a size or told
/// to fill. In a `Row`, `Column`, `Grid` or `Stack` the parent places it; elsewhere it lies in its parent's middle, or
/// where `At` or `Stretch` put it.
class NodeSpec {
 public:
  NodeSpec();
  NodeSpec(const NodeSpec&);
  NodeSpec(NodeSpec&&) noexcept;
  NodeSpec& operator=(const NodeSpec&);
  NodeSpec& operator=(NodeSpec&&) noexcept;
  ~NodeSpec();

  /// Makes the node as the parent's last child. It is whole and wired before its first hook runs.
  Node& BuildUnder(Node& parent) const;
  /// Makes an existing node into this one, as a template does with its root.
  void BuildOnto(Node& node) const;

  NodeSpec& Named(std::string name);
  NodeSpec& Hidden(bool hidden = true);
  NodeSpec& Children(NodeSpecs children);
  NodeSpec& Child(NodeSpec child);
  /// Any other set-up.
  NodeSpec& Do(std::function<void(Node&)> step);

  /// Stores the node, or its component of that type; failing that, the first such component under it.
  template <class T>
  NodeSpec& Into(Ref<T>& field) {
    return Do([&field](Node& node) { field = Find<T>(node); });
  }
  template <class T>
  NodeSpec& Into(std::vector<Ref<T>>& list) {
    return Do([&list](Node& node) { list.push_back(Find<T>(node)); });
  }

  /// Adds the component unless the node has one, and hands it to `setUp`.
  template <class T>
  NodeSpec& With() {
    return Do([](Node& node) { node.GetOrAdd<T>(); });
  }
  template <class T, class SetUp>
  NodeSpec& With(SetUp setUp) {
    return Do([setUp = std::move(setUp)](Node& node) { setUp(*node.GetOrAdd<T>()); });
  }

  /// Makes the node a button that calls `(owner.*member)(values...)`. A clone of the button does so too.
  template <class Owner, class Member, class... Values>
  NodeSpec& OnClick(Owner& owner, Member member, Values... values) {
    return OnClick(Action::Bound(&owner, member, values...));
  }
  NodeSpec& OnClick(Action binding);

  /// Binds any event of a component, found as `Into` finds it: `.On(&Slider::onValueChanged, ui, &Options::SetVolume)`.
  /// The member takes `values`, or else the event's arguments, or nothing.
  template <class T, class... Args, class Owner, class Member, class... Values>
  NodeSpec& On(Event<Args...> T::* event, Owner& owner, Member member, Values... values) {
    Callback<Args...> binding;
    if constexpr (sizeof...(Values) == 0) {
      binding = {&owner, member};
    } else {
      binding = Callback<Args...>::Bound(&owner, member, values...);
    }
    return Do([event, binding](Node& node) {
      if (T* component = Find<T>(node)) (component->*event).Bind(binding);
    });
  }

  /// Given only one side, a picture keeps its shape and a label wraps.
  NodeSpec& Width(float width);
  NodeSpec& Height(float height);
  NodeSpec& Size(float width, float height);
  NodeSpec& Size(Vec2 size);
  NodeSpec& Size(float side);
  /// Limits to a size that follows the content or the room.
  NodeSpec& MinSize(float width, float height);
  NodeSpec& MaxWidth(float width);
  /// Takes all the room that the parent has on that side.
  NodeSpec& FillWidth();
  NodeSpec& FillHeight();
  NodeSpec& Fill();
  /// Takes a share of what is left along its row or column.
  NodeSpec& Grow(float weight = 1);
  /// Across a row or column, in place of the parent's `Align`.
  NodeSpec& AlignSelf(Alignment alignment);
  /// Shifts it from its place in the flow, moving nothing else.
  NodeSpec& Nudge(Vec2 offset);

  /// Leaves the flow and puts its own `point` on its parent's: `At(anchor::kTopRight, {-20, -20})`. Combine with
  /// `FillWidth` for a bar along an edge.
  NodeSpec& At(Vec2 point, Vec2 offset = {0, 0});
  /// Leaves the flow and covers its parent.
  NodeSpec& Stretch(Insets insets = {});
  /// Leaves the flow and covers the part of its parent between two fractions.
  NodeSpec& Anchors(Vec2 min, Vec2 max);
  /// The point that is placed, and about which it scales and turns. Write it after `At`.
  NodeSpec& Pivot(Vec2 pivot);
  NodeSpec& Scale(float scale);
  NodeSpec& Scale(Vec2 scale);
  /// Anticlockwise.
  NodeSpec& Rotate(float degrees);

  /// These four set up a container, and make a `Stack` of a node that is none.
  NodeSpec& Padding(Insets padding);
  NodeSpec& Gap(float gap);
  /// Where children lie across a row or column, and sideways in a stack or a grid's cell. `Center` by default.
  NodeSpec& Align(Alignment alignment);
  /// Where children lie along a row (`Center` by default) or column (`Start`), and up and down in a stack.
  NodeSpec& Justify(Alignment alignment);
  NodeSpec& Padding(float sides, float topAndBottom);
  NodeSpec& Gap(float columns, float rows);

  /// A picture behind the children, which also keeps touches from what lies under it.
  NodeSpec& Background(std::string_view sprite, Color tint = kWhite);
  /// The colour of the node's own picture or text.
  NodeSpec& Tint(Color color);
  /// Gives it a `CanvasGroup`.
  NodeSpec& Alpha(float alpha);
  /// Shows nothing of it or its children outside its rectangle.
  NodeSpec& Clipped(float cornerRadius = 0);
  NodeSpec& BlocksTouches(bool blocks = true);
  /// Draws it in a layer of its own, above all of a lower order and free of its parents' masks.
  NodeSpec& SortingOrder(int order);
  /// Lets it cover or cut texts, for the reason given; see `MeantOverlap`.
  NodeSpec& MeantToOverlap(std::string reason);
  /// The same, and what lies under it is no longer for reading.
  NodeSpec& MeantToDim(std::string reason);

 private:
  template <class T>
  static T* Find(Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
      return &node;
    } else {
      T* found = node.GetInChildren<T>(true);
      if (!found) ReportMissing(node, typeid(T));
      return found;
    }
  }
  static void ReportMissing(const Node& node, const std::type_info& type);

  std::vector<std::function<void(Node&)>> steps_;
};

/// Containers. Inactive children take no room. One that holds something which fills or grows fills its own parent too.
NodeSpec Row(NodeSpecs children = {});
NodeSpec Column(NodeSpecs children = {});
/// Its children lie over each other, the last on top.
NodeSpec Stack(NodeSpecs children = {});
/// Cells are as wide as the widest child, or share the width if children fill it; `cellSize` fixes them.
NodeSpec Grid(int columns, NodeSpecs children = {});
NodeSpec Grid(int columns, Vec2 cellSize, NodeSpecs children);
/// No flow: each child places itself.
NodeSpec Group(NodeSpecs children = {});

/// Pushes its neighbours apart as far as there is room, or by a fixed length.
NodeSpec Spacer();
NodeSpec Spacer(float length);

/// An `Image`, sliced if the sprite has borders and otherwise kept in shape. With no sprite it shows nothing yet.
NodeSpec Picture(std::string_view sprite = {});
NodeSpec Picture(const Sprite* sprite);
/// An `Image` of one flat colour.
NodeSpec Solid(Color color);
/// A `Label`.
NodeSpec Text(std::string text = {}, float size = 36);

/// A clipped `ScrollView` over `content`. It fills its parent unless it is given a size.
NodeSpec Scrolling(NodeSpec content, Axis axis = kVertical);
/// The same with a `RecyclingList`. The cell templates, which the list clones, are kept hidden inside it.
NodeSpec Recycling(NodeSpecs cellTemplates, Axis axis = kVertical, float gap = 0, Insets padding = {});

/// A component with a view of its own, such as a cell: `Embed(SongCellView).Into(ui.cells)`.
template <class T, class... Parameters, class... Values>
NodeSpec Embed(NodeSpec (*view)(T&, Parameters...), Values... values) {
  return NodeSpec().Do([view, values...](Node& node) { view(*node.Add<T>(), values...).BuildOnto(node); });
}

/// The specs that `make(index)` gives for each index below `count`.
template <class Make>
NodeSpecs Times(int count, Make make) {
  NodeSpecs specs;
  for (int index = 0; index < count; ++index) specs.push_back(make(index));
  return specs;
}

}  // namespace qv
