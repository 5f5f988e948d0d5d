/*
 * Builds small trees of nodes and compares the sizes and places that layout gives them with
 * worked-out numbers. One test runs a table of separate trees; the others keep references into a
 * tree, change it and measure again. Apart from the change of window size, no frame is run between
 * a change and its measurement, so reading a rectangle must already give the new layout.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Screen.h"
#include "engine/ui/Label.h"
#include "support/InterfaceFixture.h"

namespace qv {
namespace {

const std::string kLongText = "The quick brown fox jumps over the lazy dog, and then does it all over again.";

NodeSpec Box(float width, float height) { return Solid(kWhite).Size(width, height); }
NodeSpec Mark() { return Solid(kWhite).Named("Mark"); }

class Layout : public InterfaceFixture {
 protected:
  /// Left, top, width and height, from the outer node's top left.
  static Vec4 PlaceOf(Node& inner, Node& outer) {
    // World y grows upwards, so the distance from the top is the frame's upper edge minus the
    // inner node's.
    const Rect rect = inner.Rect().WorldRect(), frame = outer.Rect().WorldRect();
    return {rect.min.x - frame.min.x, frame.max.y - rect.max.y, rect.Size()};
  }
};

TEST_F(Layout, SizesContainersAndPlacesTheirChildren) {
  const struct {
    const char* name;
    NodeSpec view;
    // In the second case neither the hidden box nor the anchored one adds room or a gap: 30 + 10 +
    // 200 + 10 + 20 = 270.
    Vec2 size;
    // In the first case the mark starts after padding, box and gap, 5 + 100 + 10 = 115, and is
    // centred across the row, (90 - 20) / 2 = 35. Where weights 1 and 3 share 500 - 100 = 400, it
    // starts at 200 and is 300 wide, whatever its own size of 10.
    Vec4 mark;
  } cases[] = {
      {"a row hugs", Row({Box(100, 80), Mark().Size(50, 20)}).Gap(10).Padding(5), {170, 90}, {115, 35, 50, 20}},
      {"hidden and anchored children take no room",
       Column({Box(300, 80).Hidden(), Box(300, 80).At(anchor::kTop), Box(40, 30), Spacer(200), Mark().Size(20)})
           .Gap(10),
       {40, 270},
       {10, 250, 20, 20}},
      {"growing shares by weight, whatever the size",
       Row({Box(100, 10), Solid(kWhite).Grow(), Mark().Size(10).Grow(3)}).Width(500),
       {500, 10},
       {200, 0, 300, 10}},
      {"a row with a spacer fills its column",
       Column({Column({Row({Box(10, 10), Spacer(), Mark().Size(20)})})}).Width(400),
       {400, 20},
       {380, 0, 20, 20}},
      {"stretching leaves a fixed size alone",
       Column({Box(200, 10), Mark().Size(20)}).Align(Alignment::Stretch),
       {200, 30},
       {90, 10, 20, 20}},
      {"spread along",
       Row({Box(20, 20), Mark().Size(20), Box(20, 20)}).Width(260).Justify(Alignment::Stretch),
       {260, 20},
       {120, 0, 20, 20}},
      {"a stack",
       Stack({Box(100, 60), Mark().Size(20).Pivot(anchor::kLeft)}).Align(Alignment::End).MinSize(0, 100),
       {100, 100},
       {80, 40, 20, 20}},
      {"a grid of fixed cells", Grid(2, {50, 40}, {Group(), Group(), Mark()}).Gap(10, 6), {110, 86}, {0, 46, 50, 40}},
      {"a grid shares its width",
       Grid(2, {Box(10, 30), Mark().FillWidth().Height(10)}).Gap(20).Width(220),
       {220, 30},
       {120, 0, 100, 10}},
      {"insets", Box(200, 100).Child(Mark().Stretch({1, 2, 3, 4}).Pivot(anchor::kTop)), {200, 100}, {1, 2, 196, 94}},
      {"a bar along an edge",
       Box(200, 100).Child(Mark().Height(30).At(anchor::kBottom, {0, 5}).FillWidth()),
       {200, 100},
       {0, 65, 200, 30}},
  };
  for (const auto& [name, view, size, mark] : cases) {
    Node& node = Show(view);
    EXPECT_EQ(node.Rect().Size(), size) << name;
    EXPECT_EQ(PlaceOf(*node.FindDescendant("Mark"), node), mark) << name;
  }
}

TEST_F(Layout, TheLongestLabelWrapsAndItsContainersGrow) {
  Ref<Label> brief, wordy;
  Node& panel = Show(Column({Row({Text("Two words").Into(brief), Text("x").Into(wordy)})}).Padding(20).Width(600));
  // Both labels still have one line here, so the height less the padding of 20 above and below is
  // that of a line.
  const float line = panel.Rect().Size().y - 40;

  wordy->SetText(kLongText);
  EXPECT_EQ(brief->Lines().LineCount(), 1);
  EXPECT_GE(wordy->Lines().LineCount(), 3);
  EXPECT_TRUE(wordy->Lines().Fits());
  // The short label keeps its preferred width and the long one wraps in what is left of 600 - 2 *
  // 20 = 560.
  EXPECT_FLOAT_EQ(wordy->GetNode()->Rect().Size().x, 560 - brief->PreferredWidth());
  EXPECT_GE(panel.Rect().Size().y, 40 + 2.5f * line);
}

TEST_F(Layout, FollowsEveryKindOfChange) {
  std::vector<Ref<Node>> boxes;
  Ref<Node> inner;
  Node& outer = Show(Row({Row(Times(3, [&](int) { return Box(100, 10).Into(boxes); })).Into(inner)}));
  const auto width = [&] { return outer.Rect().Size().x; };

  boxes[0]->SetActive(false);
  EXPECT_EQ(width(), 200);
  boxes[1]->Rect().SetSizeDelta({150, 10});
  EXPECT_EQ(width(), 250);
  // Box 0 is inactive, so the order is now 2, 1 and box 1 starts after the 100 of box 2.
  boxes[2]->SetAsFirstSibling();
  EXPECT_EQ(PlaceOf(*boxes[1], outer).x, 100);
  boxes[2]->Destroy();
  EXPECT_EQ(width(), 150);

  inner->Get<LayoutGroup>()->SetEnabled(false);
  boxes[0]->SetActive(true);
  EXPECT_EQ(width(), 150) << "a disabled flow is frozen";
  inner->Get<LayoutGroup>()->SetEnabled(true);
  EXPECT_EQ(width(), 250);
  boxes[1]->SetParent(canvas);
  EXPECT_EQ(width(), 100);
}

TEST_F(Layout, FollowsTheScreenAlsoWhileHidden) {
  Ref<Node> middle;
  Node& page = Show(Column({Box(10, 100), Group().Grow().Into(middle)}).Stretch());
  EXPECT_EQ(middle->Rect().Size().y, 1820);

  page.SetActive(false);
  // The canvas stays 1080 wide, so a window of 540 by 1200 is 2400 units tall, and 2400 - 100
  // leaves 2300 to the growing group.
  Screen::SetWindowSize({540, 1200});
  Frames();
  page.SetActive(true);
  EXPECT_EQ(middle->Rect().Size().y, 2300);
  // The size is set by a static call and not on an object of this test, so the default is put back
  // by hand; a failed EXPECT does not skip this line.
  Screen::SetWindowSize(Screen::kDefaultWindowSize);
}

TEST_F(Layout, ACloneTakenOutOfItsFlowKeepsItsSize) {
  Ref<Node> item;
  Show(Column({Row({Text("Play")}).Into(item)}).Align(Alignment::Stretch).Width(700));
  // A row by itself would hug its short text; the clone keeps the 700 that the stretching column
  // had given the original.
  EXPECT_EQ(item->Clone(canvas)->Rect().Size().x, 700);
}

}  // namespace
}  // namespace qv
