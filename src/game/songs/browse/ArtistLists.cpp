/*
 * Feeds artists to recycling lists, either one to a cell or several to a row. OnInit stores the
 * shelves and makes the component the list's source, and OnSetup then reloads the list from them.
 * Cells are reused, so filling one has to replace all that it showed before.
 */
#include "game/songs/browse/ArtistLists.h"

#include <fmt/core.h>

#include "engine/core/Lists.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/songs/browse/ShelfItems.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

NodeSpec ArtistRowView(CellViewArtistItem& row, int artists) {
  return Row(Times(artists, [&](int) { return Embed(ArtistItemView).Into(row.lsArtistItems); }))
      .Justify(Alignment::Start)
      .Gap(metrics::kGap);
}

}  // namespace

void ArtistList::OnInit(SongShelves artists) {
  scrollerArtistItem->SetSource(this);
  dictArtists = std::move(artists);
}

void ArtistList::OnSetup() { scrollerArtistItem->ReloadData(); }

float ArtistList::GetCellViewSize(int /*dataIndex*/) { return scrollerArtistItem->SizeOf(*artistItemTemplate); }

int InfinityArtistItem::GetNumberOfCells() { return Count(dictArtists); }

CellView& InfinityArtistItem::GetCellView(RecyclingList& list, int dataIndex) {
  // The cast holds because ArtistStripView builds this template with ArtistItemView.
  auto& cell = static_cast<ArtistItem&>(list.GetCellView(*artistItemTemplate));
  cell.GetNode()->name = fmt::format("Cell {}", dataIndex);
  cell.OnSetupArtistItem(dictArtists[dataIndex].ids, dictArtists[dataIndex].name);
  return cell;
}

int InfinityGroupArtistItem::GetNumberOfCells() {
  // Rounds up, so that a part-filled row counts: 7 artists at 3 to a row give (7 + 2) / 3 = 3
  // rows, and no artists give 0.
  return (Count(dictArtists) + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

CellView& InfinityGroupArtistItem::GetCellView(RecyclingList& list, int dataIndex) {
  auto& row = static_cast<CellViewArtistItem&>(list.GetCellView(*artistItemTemplate));
  const int first = dataIndex * numberOfCellsPerRow;
  row.GetNode()->name = fmt::format("Cell {} to {}", first, first + numberOfCellsPerRow - 1);
  row.OnSetup(dictArtists, first);
  return row;
}

void CellViewArtistItem::OnSetup(const SongShelves& artists, int first) {
  for (int place = 0; place < Count(lsArtistItems); ++place) {
    const int index = first + place;
    // With 7 artists the last row has first = 6, so place 0 shows artist 6 while places 1 and 2
    // are switched off, as a reused row may still have them on.
    const bool isShown = place < ConfigDefault::Instance()->NumberArtistPerRow && HasIndex(artists, index);
    lsArtistItems[place]->SetActive(isShown);
    if (isShown) lsArtistItems[place]->OnSetupArtistItem(artists[index].ids, artists[index].name);
  }
}

NodeSpec ArtistStripView(InfinityArtistItem& strip) {
  return RecyclingArea({Embed(ArtistItemView).Into(strip.artistItemTemplate)}, kHorizontal)
      .Into(strip.scrollerArtistItem);
}

NodeSpec ArtistGridView(InfinityGroupArtistItem& grid) {
  // The number of places in a row is fixed here, so numberOfCellsPerRow has to be set before the
  // grid is built.
  return RecyclingArea({Embed(ArtistRowView, grid.numberOfCellsPerRow).Into(grid.artistItemTemplate)})
      .Into(grid.scrollerArtistItem);
}

}  // namespace qv
