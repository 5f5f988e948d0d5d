/*
 * Shows a long list with few cells. `Measure` asks the source for every entry's size and stores
 * where each begins and ends; each frame a binary search over these spans finds the entries in
 * view, and only they get cells. Cells move between `shown_` and `spare_`, and the source fills
 * them when `ShowCell` asks. Spans are valid only after `Measure`, so calls that move the list run
 * it first if a reload is pending.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace qv {

void RecyclingList::ReloadData(float scrollFraction) {
  Measure();
  SetScrollPosition(Scroll().MaxOffset() * scrollFraction);
}

void RecyclingList::ReloadInPlace() {
  Measure();
  if (ScrollPosition() > Scroll().MaxOffset()) Scroll().SetOffset(Scroll().MaxOffset());
  ShowCellsInView();
}

float RecyclingList::SizeOf(const CellView& cellTemplate) const {
  // The breadth is set first because the length can depend on it, as with a label that wraps.
  FitAcross(*cellTemplate.GetNode());
  return cellTemplate.GetNode()->Rect().Size()[Scroll().axis];
}

CellView* RecyclingList::GetCellViewAtDataIndex(int dataIndex) const {
  for (CellView* cell : shown_) {
    if (cell && cell->dataIndex == dataIndex) return cell;
  }
  return nullptr;
}

float RecyclingList::ScrollPosition() const { return Scroll().Offset(); }

void RecyclingList::SetScrollPosition(float position) {
  // This also clears the flag; otherwise the next `LateUpdate` would reload and scroll back to the
  // start.
  if (needsReload_) Measure();
  Scroll().SetOffset(position);
  ShowCellsInView();
}

float RecyclingList::ScrollPositionOf(int dataIndex) const { return SpanOf(dataIndex).start; }

void RecyclingList::JumpToDataIndex(int dataIndex, float viewOffset, float cellOffset, float seconds,
                                    Action onArrived) {
  if (needsReload_) Measure();
  const Span span = SpanOf(dataIndex);
  // The padding stays in view, so that the first entry at the top is the very start of the list.
  const float lead = padding.Leading(Scroll().axis);
  const float room = Scroll().ViewLength() - padding.Total(Scroll().axis);
  // With an entry from 300 to 400, padding of 20 at both ends and a view of 640, `room` is 600.
  // Centring it (both offsets 0.5) gives 350 - 20 - 300 = 30, which puts 350 at 320, the middle of
  // the view.
  const float position = Lerp(span.start, span.end, cellOffset) - lead - room * viewOffset;
  // Cells are brought up to date first, so that `onArrived` can find the entry's cell.
  const Action arrive{this, [this, onArrived] {
                        ShowCellsInView();
                        onArrived();
                      }};
  if (seconds > 0) return Scroll().GlideTo(position, seconds, arrive);
  Scroll().SetOffset(position);
  arrive();
}

ScrollView& RecyclingList::Scroll() const { return *GetNode()->Get<ScrollView>(); }

void RecyclingList::LateUpdate() { needsReload_ ? ReloadData() : ShowCellsInView(); }

ListSource* RecyclingList::GetSource() const { return dynamic_cast<ListSource*>(source_.Get()); }

RecyclingList::Span RecyclingList::SpanOf(int dataIndex) const {
  // An index of -1 gives the first entry. The empty case is apart because `std::clamp` needs a
  // lower bound no higher than the upper.
  return spans_.empty() ? Span{0, 0} : spans_[std::clamp(dataIndex, 0, NumberOfCells() - 1)];
}

// A cell fills the list's breadth inside the padding, unless it has a breadth of its own.
void RecyclingList::FitAcross(Node& cell) const {
  const Axis across = Across(Scroll().axis);
  const LayoutElement* element = cell.Get<LayoutElement>();
  if (!element || !element->Rules().fit[across]) return;
  RectTransform::Placement placement = cell.Rect().GetPlacement();
  placement.anchorMin[across] = 0;
  placement.anchorMax[across] = 1;
  placement.sizeDelta[across] = -padding.Total(across);
  // Padding of 10 left and 30 right at pivot 0.5 gives 10 - 40 * 0.5 = -10, which puts the left
  // edge at 10. Vertically y runs upwards, so the bottom counts.
  placement.anchoredPosition[across] =
      (across == kHorizontal ? padding.left : padding.bottom) - padding.Total(across) * placement.pivot[across];
  cell.Rect().SetPlacement(placement);
}

void RecyclingList::Measure() {
  needsReload_ = false;
  // An empty range sends every cell to the spares, so each entry in view is filled anew.
  RecycleOutside(0, 0);
  spans_.clear();
  const Axis axis = Scroll().axis;
  ListSource* source = GetSource();
  float length = 0;
  for (int index = 0, count = source ? source->GetNumberOfCells() : 0; index < count; ++index) {
    if (index > 0) length += gap;
    const float start = padding.Leading(axis) + length;
    length += source->GetCellViewSize(index);
    // With padding of 20 at both ends, a gap of 10 and sizes 100 and 50, the spans are 20 to 120
    // and 130 to 180, and the content is 160 + 40 = 200 long.
    spans_.push_back({start, padding.Leading(axis) + length});
  }
  layout::SetFixedSize(*Scroll().content, axis, length + padding.Total(axis));
}

void RecyclingList::ShowCellsInView() {
  ListSource* source = GetSource();
  if (!source) return;
  const float top = ScrollPosition();
  // The search needs spans in rising order, so sizes and `gap` must not be negative. An entry that
  // ends exactly at `top` is out of view.
  const auto first = static_cast<int>(std::ranges::upper_bound(spans_, top, {}, &Span::end) - spans_.begin());
  const auto end = static_cast<int>(std::ranges::lower_bound(spans_, top + Scroll().ViewLength(), {}, &Span::start) -
                                    spans_.begin());
  // Before the loop, so that cells leaving the view can serve the entries coming in.
  RecycleOutside(first, end);
  // Filling a cell may reload the list.
  for (int index = first; index < std::min(end, NumberOfCells()); ++index) {
    if (!GetCellViewAtDataIndex(index)) ShowCell(*source, index);
  }
}

void RecyclingList::ShowCell(ListSource& source, int dataIndex) {
  // A copy, as the source may reload the list while it fills the cell, which rebuilds `spans_`.
  const Span span = spans_[dataIndex];
  CellView& cell = source.GetCellView(*this, dataIndex);
  cell.dataIndex = dataIndex;
  shown_.emplace_back(&cell);

  const Axis axis = Scroll().axis;
  Node& node = *cell.GetNode();
  FitAcross(node);
  layout::SetFixedSize(node, axis, span.end - span.start);
  RectTransform::Placement placement = node.Rect().GetPlacement();
  placement.anchorMin[axis] = placement.anchorMax[axis] = anchor::kTopLeft[axis];
  // y runs upwards from the top edge, so the span is flipped and negated: 130 to 180 gives -130 at
  // pivot 1 and -155 at pivot 0.5.
  placement.anchoredPosition[axis] = axis == kVertical ? -Lerp(span.end, span.start, placement.pivot.y)
                                                       : Lerp(span.start, span.end, placement.pivot.x);
  node.Rect().SetPlacement(placement);
}

void RecyclingList::RecycleOutside(int first, int end) {
  const auto stays = [=](const CellView* cell) { return cell && cell->dataIndex >= first && cell->dataIndex < end; };
  if (std::ranges::all_of(shown_, stays)) return;
  for (CellView* cell : std::exchange(shown_, {})) {
    if (stays(cell)) {
      shown_.emplace_back(cell);
    } else if (cell) {
      cell->SetActive(false);
      spare_.emplace_back(cell);
    }
  }
}

CellView& RecyclingList::TakeCell(CellView& cellTemplate) {
  std::erase_if(spare_, [](const CellView* cell) { return !cell || cell->GetNode()->IsDestroyed(); });
  // A spare serves only the template it was cloned from, since another's would have different
  // parts.
  const auto spare =
      std::ranges::find_if(spare_, [&](const CellView* cell) { return cell->template_.Get() == &cellTemplate; });
  CellView* cell = nullptr;
  if (spare != spare_.end()) {
    cell = *spare;
    spare_.erase(spare);
  } else {
    cell = cellTemplate.GetNode()->Clone(Scroll().content)->Get<CellView>();
    cell->template_ = &cellTemplate;
  }
  cell->SetActive(true);
  return *cell;
}

}  // namespace qv
