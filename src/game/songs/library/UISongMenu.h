#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/framework/screens/BaseUI.h"
#include "game/framework/screens/MenuParams.h"
#include "game/songs/rules/SongLists.h"

namespace qv {

class FilterSongItem;
class GenreItem;
class InfinityGroupArtistItem;
class InfinitySongItem;
class Label;
class NodeSpec;
class SortSongItem;

/// The Song tab: every song under a filter and an order, the artists and the genres.
class UISongMenu : public BaseUI {
 public:
  /// The search is a screen of its own, and has no page or tab here.
  enum Page { kSongs, kArtists, kSearch, kGenres, kPageCount };

  void Awake() override;
  void OnInit() override;
  void OnSetUp(const UIParamRef& param) override;

  void OnShowSongMenu(int id);
  void OnSortClicked();
  void OnFilterClicked();
  void SortSongItem(SortIndex sortIndex, std::string text);
  void FilterSongItem(FilterIndex filterIndex, std::string text);
  void EnableGOSort(bool canSort);
  void OnShowAllClicked(TabSongMenuIndex tabIndex);
  void ShowSearchSongClicked();
  void UpdateAchievement();

  /// The `Page` chosen last.
  int IndexMenu = kSongs;

  std::array<Ref<Node>, kPageCount> lsGoMenus, lsGoSelecteds;
  Ref<InfinitySongItem> infinitySongItem;
  Ref<InfinityGroupArtistItem> infinityGroupArtistItem;
  Ref<GenreItem> goGenreItemTemplate;
  Ref<Node> transGenre;
  /// The open drop-downs.
  Ref<Node> goSort, goFilter;
  std::vector<Ref<qv::SortSongItem>> lsSortSongItems;
  std::vector<Ref<qv::FilterSongItem>> lsFilterSongItems;
  Ref<Label> txtSort, txtFilter;
  Ref<Node> goNotify, goSortSong, goNoSort;

 private:
  void LoadGenres();
  void ShowNewSongsOnce();

  FilterIndex curFilterIndex = FilterIndex::All;
  SortIndex curSortIndex = SortIndex::HighToLow;
  bool isLoadedGenres = false;
};

NodeSpec SongMenuView(UISongMenu& ui);

}  // namespace qv
