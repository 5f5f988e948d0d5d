/*
 * Holds the collection's geometry: scrolling a cell into view, culling cells outside the viewport,
 * and placing cells by index without a layout. The scrolling and culling parts compare world
 * rectangles from GetWorldRect. PositionItem and CalculateContentSize share the column count, gaps
 * and top padding, so a change to these moves the cells and resizes their area together.
 */
#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/cards/collection/UICardCollection.h"

namespace qv {
namespace {

constexpr float kViewMargin = 16;
constexpr float kGlideSeconds = 0.2f;
constexpr float kCullingMargin = 100;

// Of a grid that is placed by hand.
constexpr int kColumns = 4;
constexpr Vec2 kCellGap{10, 20};
constexpr float kTopPadding = 4;

Vec2 SizeForCells(int count, Vec2 cell) {
  // Rows are rounded up: 9 cells in 4 columns make (9 + 3) / 4 = 3 rows, with 3 gaps of 10 across
  // and 2 gaps of 20 down.
  const Vec2 cells(kColumns, (count + kColumns - 1) / kColumns);
  return cell * cells + kCellGap * (cells - 1.f) + Vec2(0, kTopPadding);
}

void Resize(Node& area, Vec2 size) {
  for (const Axis axis : {kHorizontal, kVertical}) layout::SetFixedSize(area, axis, size[axis]);
}

}  // namespace

void UICardCollection::BringIntoView(const SlotCardLibraryItem& cell, bool atOnce) {
  const Rect view = GetWorldRect(*scrollRect->GetNode());
  const Rect card = GetWorldRect(*cell.GetNode());
  // Measures how far the cell reaches past each edge, counting a margin of 16. A view bottom at
  // 100 and a card bottom at 80 give 100 + 16 - 80 = 36 to scroll further down. A cell already
  // inside gives 0 twice, and the offset stays.
  const float below = std::max(0.f, view.min.y + kViewMargin - card.min.y);
  const float above = std::max(0.f, card.max.y + kViewMargin - view.max.y);
  const float offset = scrollRect->Offset() + below - above;
  atOnce ? scrollRect->SetOffset(offset) : scrollRect->GlideTo(offset, kGlideSeconds);
}

// A chosen cell is drawn free of the grid's mask, so the wheel must not carry it out over the deck or the tab bar.
void UICardCollection::OnScrolled() {
  // Asking for wheel movement lets scrolling done by BringIntoView keep the choice; drags are
  // handled by ScrollRectHandler.
  if (chooseCardItem && Input::Wheel() != Vec2(0)) ResetChooseCard();
}

void UICardCollection::UpdateVisibility() {
  const Rect viewport = GetWorldRect(*scrollRect->GetNode());
  for (SlotCardLibraryItem* cell : slotNotFoundCardLibraryItems) EnableGameObject(*cell->GetNode(), viewport);
  EnableGameObject(*transTextNotFound, viewport);
  for (SlotCardLibraryItem* cell : slotFoundCardLibraryItems) EnableGameObject(*cell->GetNode(), viewport);
}

Rect UICardCollection::GetWorldRect(Node& node) { return node.Rect().WorldRect(); }

void UICardCollection::EnableGameObject(Node& node, const Rect& viewport) {
  node.SetActive(IsRectOverlapping(viewport, GetWorldRect(node), kCullingMargin));
}

bool UICardCollection::IsRectOverlapping(const Rect& a, const Rect& b, float delta) {
  // The viewport is widened by delta on all four sides, and merely touching does not count. With a
  // viewport bottom at 0 and a delta of 100, a cell whose top is at -99 overlaps and one at -100
  // does not.
  return b.max.x > a.min.x - delta && b.min.x < a.max.x + delta && b.max.y > a.min.y - delta &&
         b.min.y < a.max.y + delta;
}

void UICardCollection::PositionItem(Node& item, int index) const {
  const Vec2 cell = goTemplateSlotCardLibrary->GetNode()->Rect().Size();
  // Index 5 falls in column 1 of row 1, both counted from 0, so it lies one cell and one gap in
  // from the left and down from the top.
  const Vec2 place = (cell + kCellGap) * Vec2(index % kColumns, index / kColumns);
  item.Rect().SetSize(cell);
  // The vertical offset is negated because rows run downwards while y grows upwards.
  item.Rect().SetAnchoredPosition({place.x, -(place.y + kTopPadding)});
}

void UICardCollection::CalculateContentSize() {
  const Vec2 cell = goTemplateSlotCardLibrary->GetNode()->Rect().Size();
  const Vec2 notFound = SizeForCells(Count(slotNotFoundCardLibraryItems), cell);
  Resize(*transContentFound, SizeForCells(Count(slotFoundCardLibraryItems), cell));
  Resize(*transContentNotFound, notFound);
  Log::Info("Content Size: {} x {}", notFound.x, notFound.y);
}

}  // namespace qv
