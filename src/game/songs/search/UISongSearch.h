#pragma once

#include <string>
#include <vector>

#include "game/songs/browse/SlidingPage.h"

namespace qv {

class InfinityArtistItem;
class InfinitySongItem;
class Label;
class MainMenuSongItem;
class TextField;

/// Finds songs and artists by name, and lists the songs last played from here.
class UISongSearch : public SlidingPage {
 public:
  /// The room above the songs while artists match too.
  static constexpr float kArtistRowHeight = 520;

  void OnInit() override;
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;

  /// Letters, digits and the space; the field drops all else, typed or pasted.
  static bool ValidateChar(char32_t character);
  void InputFieldChanged();
  void ClearInputField();
  void ShowSearchHistory();
  void ShowSearchResult();
  void OnClearHistoryClicked();

  Ref<TextField> inputField;
  Ref<Label> txtHistory;
  Ref<Node> goSearchHistory, goDetail, goBtnClear, goBtnClearHistory;
  /// Stands in for the history's cells while there are none.
  Ref<Node> goNoHistory;
  Ref<Node> transContentHistory;
  Ref<MainMenuSongItem> goSongTemplate;
  Ref<Node> goArtist, rectSongs;
  Ref<InfinityArtistItem> infinityArtistItem;
  Ref<InfinitySongItem> infinitySongItem;

 private:
  void ShowHistoryCells();
  void PlayAnimationBack(SlidingPage& page);
  void Leave();

  std::vector<Ref<MainMenuSongItem>> lsSongHistoryDatas;
  UIIndex returnTo_ = UIIndex::COUNT;
};

NodeSpec SongSearchView(UISongSearch& ui);

}  // namespace qv
