#pragma once

#include "game/songs/browse/SlidingPage.h"

namespace qv {

class Label;
class MainMenuSongItem;
class ScrollView;

/// The songs of one artist, album or genre.
class UISongList : public SlidingPage {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnHide() override;
  void OnCloseClick() override;

  Ref<Label> txtTitle;
  Ref<ScrollView> scrollRect;
  Ref<Node> transContent;
  Ref<MainMenuSongItem> goMainMenuSongItemTemplate;
};

NodeSpec SongListView(UISongList& ui);

}  // namespace qv
