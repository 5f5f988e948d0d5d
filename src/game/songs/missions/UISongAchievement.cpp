/*
 * Fills the mission popup for the song given in its parameter. The parameter is kept in a member
 * because each row reads it again on a claim, to find the cell that opened the popup.
 */
#include "game/songs/missions/UISongAchievement.h"

#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/ConfigAchievement.h"
#include "game/data/tables/ConfigSongData.h"
#include "game/framework/screens/MenuParams.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"
#include "game/songs/launch/SoloLaunch.h"
#include "game/songs/missions/SlotAchievementItem.h"

namespace qv {

void UISongAchievement::OnSetUp(const UIParamRef& param) {
  PlaySound(SoundIndex::PopupOpen);
  uiSongAchievementParam = param.OrDefault<UISongAchievementParam>();
  const int idSong = uiSongAchievementParam->idSong;
  const SongPickData& song = ConfigSongData::Instance()->GetSongDataByID(idSong);
  txtSongName->SetText(song.songName);
  txtArtist->SetText(song.artist);
  imgSong->SetSprite(song.spriteSong);

  const auto& missions = ConfigAchievement::Instance()->lsAchievemetnDatas;
  // Rows and missions are paired by place, so there must be at least as many rows as table
  // entries. The row gets the mission's id, not its place, since the save and the table are
  // searched by id.
  for (int index = 0; index < Count(missions); ++index) {
    lsSlotAchievementItems[index]->OnSetup(idSong, missions[index].id, this);
  }
  LogPlayerEvent(AnalyticNameEvent::song_achievement_open,
                 {{AnalyticNameParameter::song_details, SongDetails(idSong)}});
}

}  // namespace qv
