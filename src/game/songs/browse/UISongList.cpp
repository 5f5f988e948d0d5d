/*
 * Fills a page with pooled cells for the song ids it is given, and hands the cells back when it
 * hides. While UISongMenu is not visible, it slides a visible UIMenuDetail away on opening and
 * back in on closing; otherwise closing shows UISongMenu.
 */
#include "game/songs/browse/UISongList.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/framework/pools/PoolManager.h"
#include "game/framework/screens/MenuParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/songs/cells/MainMenuSongItem.h"

namespace qv {

void UISongList::OnSetUp(const UIParamRef& param) {
  const auto list = param.OrDefault<UISongListParam>();
  txtTitle->SetText(list->strTitle);
  for (const int id : list->lsIdSongs) {
    PoolManager::Instance()->SpawnCell(goMainMenuSongItemTemplate, transContent)->OnSetupSongItem(id);
  }
  scrollRect->SetOffset(0);
  SlidingPage* browse = FindVisible(UIIndex::UIMenuDetail);
  if (browse && !Manager()->FindUIVisible(UIIndex::UISongMenu)) browse->PlayHide();
  PlayShow();
}

void UISongList::OnHide() {
  // OnSetUp only adds cells, so one left here would turn up among the next list's songs.
  for (MainMenuSongItem* cell : transContent->GetAllInChildren<MainMenuSongItem>()) {
    PoolManager::Instance()->ReleaseObject(cell->GetNode());
  }
}

void UISongList::OnCloseClick() {
  SlidingPage* browse = FindVisible(UIIndex::UIMenuDetail);
  if (browse && !Manager()->FindUIVisible(UIIndex::UISongMenu)) {
    browse->PlayShow();
  } else {
    Manager()->ShowUI(UIIndex::UISongMenu);
  }
  Hide();
}

}  // namespace qv
