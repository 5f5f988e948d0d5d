/*
 * Tells the hub and song library screens what to open on, such as a tab, a list of songs or
 * another screen's index. Records refer to live items through Ref and to songs by id.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/screens/UIIndex.h"
#include "game/framework/screens/UIParam.h"

// The parameter records of the hub and the song library.

namespace qv {

class MainMenuSongItem;
enum class TabIndex;

enum class TabSongMenuIndex { Artist, Album, Genre };

struct UIFeatureUnlockParam : UIParam {
  TabIndex tabIndex{};
  bool isUnlockArena = false;
};

struct UIMainMenuParam : UIParam {
  bool isShowCoin = false;
};

struct UIMenuDetailParam : UIParam {
  TabSongMenuIndex tabIndex{};
};

struct UINewSongParam : UIParam {
  std::vector<std::string> lsIDSongs;
};

struct UIPrevParam : UIParam {
  // Starts at value zero, whereas BaseUI::uiIndex starts at COUNT, so an opener should set it.
  UIIndex uiIndex{};
};

struct UISongAchievementParam : UIParam {
  int idSong = 0;
  Ref<MainMenuSongItem> mainMenuSongItem;
};

struct UISongListParam : UIParam {
  std::vector<int> lsIdSongs;
  TabSongMenuIndex tabIndex{};
  std::string strTitle;
};

}  // namespace qv
