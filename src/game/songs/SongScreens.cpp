/*
 * Pairs the indexes of the song screens with the functions that build their views, in a single
 * call.
 */
#include "game/songs/SongScreens.h"

#include "game/framework/screens/ScreenTemplate.h"
#include "game/songs/arena/UIArenaSong.h"
#include "game/songs/arrivals/UINewSong.h"
#include "game/songs/browse/UIMenuDetail.h"
#include "game/songs/browse/UISongList.h"
#include "game/songs/launch/UIPVPSong.h"
#include "game/songs/library/UISongMenu.h"
#include "game/songs/missions/UISongAchievement.h"
#include "game/songs/pick/UITutorialSongPick.h"
#include "game/songs/search/UISongSearch.h"

namespace qv {

// ShowUI is given only an index and a parameter, as when ShelfItem opens UISongList, so the view
// for that index is the one paired with it here.
void RegisterSongScreens() {
  RegisterScreen(UIIndex::UISongMenu, SongMenuView);
  RegisterScreen(UIIndex::UISongSearch, SongSearchView);
  RegisterScreen(UIIndex::UISongList, SongListView);
  RegisterScreen(UIIndex::UIMenuDetail, MenuDetailView);
  RegisterScreen(UIIndex::UINewSong, NewSongsView);
  RegisterScreen(UIIndex::UISongAchievement, SongMissionsView);
  RegisterScreen(UIIndex::UIArenaSong, ArenaSongsView);
  RegisterScreen(UIIndex::UITutorialSongPick, SongPickView);
  RegisterScreen(UIIndex::UIPVPSong, PVPSongView);
}

}  // namespace qv
