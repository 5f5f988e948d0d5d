/*
 * Drives scroll views and a recycling list with simulated touches, wheel turns and jumps, then
 * checks offsets and visible cells. The first fixture nests a sideways view in an upright one, so
 * each gesture has to find its view. The second feeds a list from a source that picks a template
 * by index, fills a cell of that kind and hands it back. Content offsets grow as the finger moves
 * up or left, and time advances when a test lets it pass.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "support/InterfaceFixture.h"

namespace qv {
namespace {

constexpr Vec2 kMiddle{540, 960};

/// A view 1000 tall over 5000 of content, which is one big button inside a sideways view.
class Scroll : public InterfaceFixture {
 protected:
  // The upright view can move 5000 - 1000 = 4000, the end that the tests below expect.
  Scroll() {
    const NodeSpec button = Group().Width(3000).OnClick(Unowned([this] { ++clicks; }));
    Show(Scrolling(Column({Scrolling(button, kHorizontal).Height(5000).Into(sideways)})).Height(1000).Into(upright));
  }

  Ref<ScrollView> upright, sideways;
  int clicks = 0;
};

TEST_F(Scroll, ADragMovesTheViewOfItsDirectionAndCancelsTheClick) {
  Drag(kMiddle, {30, 400});
  EXPECT_NEAR(upright->Offset(), 400, 0.01);
  // The normalized position counts from the far end: 1 - 400 / 4000 = 0.9.
  EXPECT_FLOAT_EQ(upright->NormalizedPosition(), 0.9f);
  EXPECT_EQ(sideways->Offset(), 0);

  Drag(kMiddle, {-300, 30});
  EXPECT_NEAR(sideways->Offset(), 300, 0.01);
  EXPECT_NEAR(upright->Offset(), 400, 0.01);
  EXPECT_EQ(clicks, 0);

  Drag(kMiddle, {0, 10});
  EXPECT_EQ(clicks, 1) << "a trembling finger still clicks";
}

TEST_F(Scroll, AFlingCoastsUntilATouchStopsItWithoutClicking) {
  Pull(kMiddle, {0, 400});
  // Lifting straight after the pull leaves the view its speed, so it coasts on past the 400 of the
  // finger.
  Lift(kMiddle + Vec2(0, 400));
  Pass(0.3);
  EXPECT_GT(upright->Offset(), 650);

  Tap(kMiddle);
  const float stopped = upright->Offset();
  Pass(0.5);
  EXPECT_EQ(upright->Offset(), stopped);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Scroll, ItsEndsGiveAndSpringBack) {
  Pull(kMiddle, {0, -400});
  EXPECT_LT(upright->Offset(), -50);
  // Past the end the view gives way by less than the finger moves: a pull of 400 shifts it by
  // under 300.
  EXPECT_GT(upright->Offset(), -300);
  Lift(kMiddle - Vec2(0, 400));
  Pass(1);
  EXPECT_EQ(upright->Offset(), 0);

  upright->SetOffset(3500);
  // The pull itself ends about 100 short of the end at 4000, so the coast has to cover the rest
  // and settle there exactly.
  Pull(kMiddle, {0, 400}, 4);
  Lift(kMiddle + Vec2(0, 400));
  Pass(2);
  EXPECT_EQ(upright->Offset(), 4000);
}

TEST_F(Scroll, TheWheelTurnsTheUprightViewWithinItsEnds) {
  const auto turn = [&](float notches) {
    Send({.type = InputEvent::Type::PointerMove, .position = kMiddle});
    Send({.type = InputEvent::Type::Wheel, .position = kMiddle, .wheel = {0, notches}});
    Pass(0.5);
  };
  turn(-1);
  EXPECT_GT(upright->Offset(), 0);
  EXPECT_EQ(sideways->Offset(), 0);
  turn(-100);
  EXPECT_EQ(upright->Offset(), 4000);
}

struct Line : CellView {
  Ref<Label> label;
};

NodeSpec LineView(Line& line, float height) { return Row({Text().Into(line.label)}).Height(height); }

/// Every tenth entry is a heading 200 tall, and the others are 100 tall.
struct Lines : Component, ListSource {
  Line& TemplateOf(int index) { return *templates[index % 10 == 0 ? 0 : 1]; }
  int GetNumberOfCells() override { return count; }
  // Asks the list for the template's size, so the heights are set in one place, where the
  // templates are built.
  float GetCellViewSize(int index) override { return list->SizeOf(TemplateOf(index)); }
  CellView& GetCellView(RecyclingList& from, int index) override {
    Line& line = from.GetCellView(TemplateOf(index));
    // Cells are used again for other entries, so the text has to be set on each request.
    line.label->SetText(std::to_string(index));
    return line;
  }

  Ref<RecyclingList> list;
  // Filled in the order of building: the heading must come first, since TemplateOf takes it as
  // number 0.
  std::vector<Ref<Line>> templates;
  int count = 1000;
};

class Recycle : public InterfaceFixture {
 protected:
  Recycle() {
    const NodeSpecs cells = {Embed(LineView, 200.0f).Into(lines.templates),
                             Embed(LineView, 100.0f).Into(lines.templates)};
    Show(Recycling(cells, kVertical, 10, {30, 0, 50, 0}).Height(500).Into(lines.list));
    // The list reference is filled while the view is built, so the source can be set only after
    // Show.
    lines.list->SetSource(&lines);
    Frames();
  }

  /// From the top down.
  static std::string Shown() {
    std::vector<VisibleElement> labels = ui::VisibleLabels();
    // World y grows upwards, so descending upper edges give the order from the top down.
    std::ranges::sort(labels, std::greater(), [](const VisibleElement& label) { return label.rect.max.y; });
    std::string shown;
    for (const VisibleElement& label : labels) shown += label.text + " ";
    return shown;
  }

  Lines& lines = *canvas->Add<Lines>();
};

TEST_F(Recycle, AFewCellsOfEachKindServeTheWholeList) {
  EXPECT_EQ(Shown(), "0 1 2 3 ");
  // The view is centred on 960 and its top is at 1210. Cell 1 starts below the heading and a gap,
  // at 1210 - 200 - 10 = 1000, and the side padding leaves 30 to 1080 - 50 = 1030.
  EXPECT_EQ(lines.list->GetCellViewAtDataIndex(1)->GetNode()->Rect().WorldRect(), (Rect{{30, 900}, {1030, 1000}}));

  // Steps of 7 reach every last digit, so both headings and plain lines are jumped to.
  for (int index = 0; index < lines.count; index += 7) {
    lines.list->JumpToDataIndex(index);
    const CellView* cell = lines.list->GetCellViewAtDataIndex(index);
    ASSERT_TRUE(cell) << index;
    ASSERT_EQ(cell->GetNode()->Rect().Size().y, index % 10 == 0 ? 200 : 100) << index;
  }
  EXPECT_LE(lines.list->Scroll().content->ChildCount(), 10);
}

TEST_F(Recycle, JumpsGlidesAndReloadsLandWhereTheyShould) {
  RecyclingList& list = *lines.list;
  list.JumpToDataIndex(505, 0.5f, 0.5f);
  EXPECT_EQ(Middle(list.GetCellViewAtDataIndex(505)->GetNode()).y, 960);

  std::string atArrival;
  list.JumpToDataIndex(20, 0, 0, 0.3f, Unowned([&] { atArrival = Shown(); }));
  Pass(0.1);
  EXPECT_EQ(atArrival, "");
  Pass(0.3);
  EXPECT_EQ(atArrival, "20 21 22 23 ");

  lines.count = 9;
  list.ReloadInPlace();
  // Nine entries take 200 + 8 * 100 + 8 * 10 = 1080, so the old place is beyond the end and the
  // offset falls back to 1080 - 500 = 580. Entry 3 ends at 530 and is out of sight; entry 4
  // reaches from 540 to 640 and is cut.
  EXPECT_EQ(Shown(), "4 5 6 7 8 ");
  lines.count = 0;
  list.ReloadData();
  // A jump to an entry that an empty list does not have must leave it empty.
  list.JumpToDataIndex(3);
  EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace qv
