/*
 * Fills the popup of new songs with a cell for each offered song that ListedSongsAmong keeps, and
 * hides the menu bar while it is open.
 */
#include "game/songs/arrivals/UINewSong.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/framework/screens/MenuParams.h"
#include "game/menu/bar/BarControl.h"
#include "game/songs/arrivals/NewSongItem.h"
#include "game/songs/cells/CloneCell.h"
#include "game/songs/rules/SongLists.h"

namespace qv {

void UINewSong::OnSetUp(const UIParamRef& param) {
  const std::vector<std::string> offered = param.OrDefault<UINewSongParam>()->lsIDSongs;
  EnableMenuBar(false);
  Log::Error("newsong: {}", Join(offered, "-"));
  const std::vector<int> ids = ListedSongsAmong(offered);
  // With nothing to show, the popup closes through OnCloseClick, which also brings back the menu
  // bar hidden above.
  if (ids.empty()) return OnCloseClick();
  // Clears the cells of an earlier filling; the template lies outside transContent and stays.
  transContent->DestroyChildren();
  for (int index = 0; index < Count(ids); ++index) {
    NewSongItem& cell = CloneCell(goTemplateNewSong, transContent);
    cell.GetNode()->name = fmt::format("Cell {}", index);
    cell.OnSetup(ids[index]);
  }
}

void UINewSong::OnCloseClick() {
  EnableMenuBar(true);
  Release();
}

}  // namespace qv
