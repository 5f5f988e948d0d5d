#pragma once

#include <vector>

#include "engine/ui/RecyclingList.h"
#include "game/songs/rules/SongLists.h"

namespace qv {

class ArtistItem;
class NodeSpec;

/// A recycling list over artists.
class ArtistList : public Component, public ListSource {
 public:
  void OnInit(SongShelves artists);
  /// Reloads at the start.
  void OnSetup();
  float GetCellViewSize(int dataIndex) override;

  Ref<RecyclingList> scrollerArtistItem;
  Ref<CellView> artistItemTemplate;

 protected:
  SongShelves dictArtists;
};

/// Side by side, for the search's results.
class InfinityArtistItem : public ArtistList {
 public:
  int GetNumberOfCells() override;
  CellView& GetCellView(RecyclingList& list, int dataIndex) override;
};

/// In rows, for the library.
class InfinityGroupArtistItem : public ArtistList {
 public:
  int GetNumberOfCells() override;
  CellView& GetCellView(RecyclingList& list, int dataIndex) override;

  int numberOfCellsPerRow = 3;
};

class CellViewArtistItem : public CellView {
 public:
  /// Shows the artists from `first` on.
  void OnSetup(const SongShelves& artists, int first);

  std::vector<Ref<ArtistItem>> lsArtistItems;
};

NodeSpec ArtistStripView(InfinityArtistItem& strip);
NodeSpec ArtistGridView(InfinityGroupArtistItem& grid);

}  // namespace qv
