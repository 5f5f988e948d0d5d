/*
 * Runs the song search page. Each change of the text goes to InputFieldChanged, which shows the
 * history while the field is empty and the matches of SearchSongs otherwise. OnSetUp remembers the
 * page it was opened from and turns on isSaveHistory; closing leads back to that page and ends in
 * Leave, which turns the flag off.
 */
#include "game/songs/search/UISongSearch.h"

#include <clocale>
#include <cwctype>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/framework/screens/MenuParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/songs/browse/ArtistLists.h"
#include "game/songs/cells/CloneCell.h"
#include "game/songs/cells/InfinitySongItem.h"
#include "game/songs/cells/MainMenuSongItem.h"

namespace qv {
namespace {

/// Of any script, whatever the player's locale is.
bool IsLetterOrDigit(char32_t character) {
  // Made on the first call and kept for the life of the program. Where the system lacks this
  // locale it is null, and the program's current locale decides instead.
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return unicode ? iswalnum_l(character, unicode) : std::iswalnum(character);
}

}  // namespace

void UISongSearch::OnInit() {
  // The cells are made once and later only filled or hidden, so their number is also the most
  // history entries that can show.
  for (int slot = 0; slot < ConfigDefault::Instance()->maxSlotHistory; ++slot) {
    lsSongHistoryDatas.emplace_back(&CloneCell(goSongTemplate, transContentHistory));
  }
  inputField->accepts = ValidateChar;
}

void UISongSearch::OnSetUp(const UIParamRef& param) {
  returnTo_ = param.OrDefault<UIPrevParam>()->uiIndex;
  CurrentSave().isSaveHistory = true;
  inputField->SetTextWithoutNotify({});
  // Called by hand because the silent change above raises no event. It also clears away results
  // left from an earlier visit.
  InputFieldChanged();
  inputField->Focus();
  PlayShow();
  if (SlidingPage* page = FindVisible(returnTo_)) page->PlayHide();
}

bool UISongSearch::ValidateChar(char32_t character) { return character == ' ' || IsLetterOrDigit(character); }

void UISongSearch::InputFieldChanged() { inputField->GetText().empty() ? ShowSearchHistory() : ShowSearchResult(); }

// Unlike the silent reset in OnSetUp, this notifies, and so InputFieldChanged brings the history
// back.
void UISongSearch::ClearInputField() { inputField->SetText({}); }

void UISongSearch::ShowSearchHistory() {
  goBtnClearHistory->SetActive(true);
  goBtnClear->SetActive(false);
  goSearchHistory->SetActive(true);
  goDetail->SetActive(false);
  txtHistory->SetText(CurrentSave().lsIdHistorySearchSongs.empty() ? "No history search" : "Recent search");
  ShowHistoryCells();
}

void UISongSearch::ShowHistoryCells() {
  const std::vector<int>& history = CurrentSave().lsIdHistorySearchSongs;
  goNoHistory->SetActive(history.empty());
  for (int slot = 0; slot < Count(lsSongHistoryDatas); ++slot) {
    // With three entries and five cells, cells 0 to 2 are filled and 3 and 4 are switched off.
    lsSongHistoryDatas[slot]->SetActive(HasIndex(history, slot));
    if (HasIndex(history, slot)) lsSongHistoryDatas[slot]->OnSetupSongItem(history[slot]);
  }
}

void UISongSearch::ShowSearchResult() {
  const SongMatches matches = SearchSongs(inputField->GetText());
  const bool hasArtists = !matches.artists.empty();
  const bool hasSongs = !matches.songs.empty();
  goBtnClear->SetActive(true);
  // The history panel doubles as the view for no match: its heading then says so, and the button
  // that clears the history goes.
  goSearchHistory->SetActive(!hasArtists && !hasSongs);
  goDetail->SetActive(hasArtists || hasSongs);
  if (!hasArtists && !hasSongs) {
    goBtnClearHistory->SetActive(false);
    txtHistory->SetText("No result!");
    return;
  }

  Log::Info("lsIdSongs: {} {}", matches.songs.size(), inputField->GetText());
  goArtist->SetActive(hasArtists);
  infinityArtistItem->OnInit(matches.artists);
  infinityArtistItem->OnSetup();
  rectSongs->SetActive(hasSongs);
  // With artists on show the top edge comes down by their row's height; without them the songs
  // fill the whole panel.
  rectSongs->Rect().SetOffsets({0, 0}, {0, hasArtists ? -kArtistRowHeight : 0});
  infinitySongItem->OnInit(matches.songs);
  infinitySongItem->OnSetup();
}

void UISongSearch::OnClearHistoryClicked() {
  CurrentSave().lsIdHistorySearchSongs.clear();
  ShowHistoryCells();
  GameSaveManager::Save();
}

void UISongSearch::OnCloseClick() {
  // If the former page is no longer on show there is nothing to slide back to, so the song menu
  // opens and this page leaves at once.
  if (SlidingPage* page = FindVisible(returnTo_)) return PlayAnimationBack(*page);
  Manager()->ShowUI(UIIndex::UISongMenu);
  Leave();
}

void UISongSearch::PlayAnimationBack(SlidingPage& page) {
  PlayHide();
  // Leave waits for the other page's slide to end, as hiding at once would cut off this page's own
  // slide out.
  page.PlayShow({this, &UISongSearch::Leave});
}

void UISongSearch::Leave() {
  CurrentSave().isSaveHistory = false;
  Hide();
}

}  // namespace qv
