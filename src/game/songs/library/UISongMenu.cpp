/*
 * Drives the song library tab: it switches between songs, artists and genres, and keeps the song
 * list under one filter and one order. The drop-down entries call back into `SortSongItem` and
 * `FilterSongItem`. Sorting goes through filtering, so the list is rebuilt in one place from the
 * two remembered choices. `OnInit` ties the entries to this screen and has to run before
 * `OnSetUp`, which resets the page and the order but leaves the filter as it was.
 */
#include "game/songs/library/UISongMenu.h"

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/framework/Observer.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/songs/browse/ArtistLists.h"
#include "game/songs/browse/ShelfItems.h"
#include "game/songs/cells/CloneCell.h"
#include "game/songs/cells/InfinitySongItem.h"
#include "game/songs/launch/SoloLaunch.h"
#include "game/songs/library/DropDownEntries.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/tutorial/TutorialHandler.h"

namespace qv {
namespace {

bool IsTutorialPointingHere() {
  const TutorialHandler* overlay =
      GameTutorialManager::Instance()->GetTutorialHandler(TutorialOverlayName(TutorialId::kSongTab, 0));
  return overlay && overlay->GetNode()->IsActive();
}

}  // namespace

void UISongMenu::Awake() { Listen(this, ObserverNameEvent::UPDATE_ACHIEVEMENT, &UISongMenu::UpdateAchievement); }

void UISongMenu::OnInit() {
  // An entry's place in the list becomes its enum value, so the captions in the view must stand in
  // the order of `SortIndex` and `FilterIndex`.
  for (int index = 0; index < Count(lsSortSongItems); ++index) {
    lsSortSongItems[index]->OnSetup(this, static_cast<SortIndex>(index));
  }
  for (int index = 0; index < Count(lsFilterSongItems); ++index) {
    lsFilterSongItems[index]->OnSetup(this, static_cast<FilterIndex>(index));
  }
  // The view builds the panel closed, so this ticks the first filter without applying it.
  lsFilterSongItems.front()->OnValueToggleChanged(true);
}

void UISongMenu::OnSetUp(const UIParamRef& /*param*/) {
  goSort->SetActive(false);
  goFilter->SetActive(false);
  infinityGroupArtistItem->OnSetup();
  OnShowSongMenu(kSongs);
  // Also fills the song list, because sorting ends in `FilterSongItem`.
  SortSongItem(SortIndex::HighToLow, "High to Low");
  UpdateAchievement();
  if (IsTutorialDone(TutorialId::kSongTab)) {
    ShowNewSongsOnce();
    LogSongTryPrompt();
  } else if (IsTutorialPointingHere()) {
    infinitySongItem->PlayAnimScroll();
  }
}

void UISongMenu::ShowNewSongsOnce() {
  const ConfigNewSong& arrivals = RemoteConfigManager::configNewSong;
  // The exchange stands left of `&&`, so the flag is used up even when the config has the notice
  // switched off.
  if (std::exchange(CurrentSave().isEnableNewSong, false) && arrivals.isEnable) {
    Manager()->ShowUI(UIIndex::UINewSong, UINewSongParam{.lsIDSongs = Split(arrivals.androidSongs, ',')});
  }
}

void UISongMenu::OnShowSongMenu(int id) {
  IndexMenu = id;
  // `kSearch` is left out because the view puts no node in its places of the two arrays.
  for (const Page page : {kSongs, kArtists, kGenres}) {
    lsGoMenus[page]->SetActive(page == id);
    lsGoSelecteds[page]->SetActive(page == id);
  }
  EnableGOSort(id == kSongs);
  if (id == kSongs) {
    LogPlayerEvent(AnalyticNameEvent::song_open);
  } else if (id == kArtists) {
    LogPlayerEvent(AnalyticNameEvent::song_artist_open);
  } else if (id == kGenres) {
    LoadGenres();
    LogPlayerEvent(AnalyticNameEvent::song_genre_open);
  }
}

void UISongMenu::LoadGenres() {
  // The tiles are built on the first visit and kept. The flag is set in the same step, so later
  // visits do not clone them again.
  if (std::exchange(isLoadedGenres, true)) return;
  for (const SongShelf& genre : SongsByGenre()) {
    CloneCell(goGenreItemTemplate, transGenre).OnSetupGenre(genre.name, genre.ids);
  }
}

void UISongMenu::OnSortClicked() { goSort->SetActive(!goSort->IsActive()); }

void UISongMenu::OnFilterClicked() { goFilter->SetActive(!goFilter->IsActive()); }

void UISongMenu::SortSongItem(SortIndex sortIndex, std::string text) {
  curSortIndex = sortIndex;
  // Applies the current filter again with the caption it already shows, so that just the order
  // changes.
  FilterSongItem(curFilterIndex, txtFilter->GetText());
  // Inside this class the bare name means the method, so the type needs its `qv::`.
  for (qv::SortSongItem* entry : lsSortSongItems) entry->SetValue(sortIndex);
  txtSort->SetText(std::move(text));
}

void UISongMenu::FilterSongItem(FilterIndex filterIndex, std::string text) {
  curFilterIndex = filterIndex;
  // `SongsByArtist` takes neither filter nor order, so the artist page is left alone under the
  // other filters. The first showing starts with `All` and fills it.
  if (filterIndex == FilterIndex::All) infinityGroupArtistItem->OnInit(SongsByArtist());
  infinitySongItem->OnInit(FilterSongs(filterIndex, curSortIndex));
  infinitySongItem->OnSetup();
  txtFilter->SetText(std::move(text));
}

// The two rows of tools take turns: one is shown exactly when the other is hidden.
void UISongMenu::EnableGOSort(bool canSort) {
  goSortSong->SetActive(canSort);
  goNoSort->SetActive(!canSort);
}

void UISongMenu::OnShowAllClicked(TabSongMenuIndex tabIndex) {
  Manager()->ShowUI(UIIndex::UIMenuDetail, UIMenuDetailParam{.tabIndex = tabIndex});
}

void UISongMenu::ShowSearchSongClicked() {
  Manager()->ShowUI(UIIndex::UISongSearch, UIPrevParam{.uiIndex = UIIndex::UISongMenu});
  // Just the index changes here; the page and the lit tab stay as they were.
  IndexMenu = kSearch;
}

void UISongMenu::UpdateAchievement() { goNotify->SetActive(CurrentSave().ShowNotifySong()); }

}  // namespace qv
