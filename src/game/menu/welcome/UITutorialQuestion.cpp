/*
 * Leads a new player through the pages of the questionnaire and into the first match. Next reports
 * the likes and shows the following page, or starts the match when none is left; Play and closing
 * start it directly. The answers go to analytics and are not written to the save here.
 */
#include "game/menu/welcome/UITutorialQuestion.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/utilities/GameUlti.h"
#include "game/menu/bar/BarControl.h"
#include "game/menu/welcome/MusicGenreItem.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/SoundManager.h"
#include "game/services/sound/Sounds.h"
#include "game/songs/launch/SoloLaunch.h"

namespace qv {

void UITutorialQuestion::OnSetUp(const UIParamRef&) {
  curIndex = 0;
  // Sets every page, so a reopened questionnaire starts again with only the first one showing.
  for (int page = 0; page < Count(lsGoUIs); ++page) lsGoUIs[page]->SetActive(page == 0);
  SoundManager::Instance()->StopSoundBGM();
  SoundManager::Instance()->AddSoundBGM(LoadSound("music_menu"));
  SoundManager::Instance()->PlaySoundBGM(1, true);
}

// Genres without a heart are reported too, and each entry ends in a dash: two hearts for Pop and
// none for Rock give "Pop:2-Rock:0-".
void UITutorialQuestion::OnNextClicked() {
  std::string likes;
  for (const MusicGenreItem* item : lsMusicGenreItems) {
    const MusicGenreData genre = item->GetMusicGenreData();
    likes += fmt::format("{}:{}-", genre.content, genre.clickCount);
  }
  LogPlainEvent(AnalyticNameEvent::tutorial_genre,
                {{AnalyticNameParameter::genre, likes}, {AnalyticNameParameter::playtime, CurrentSave().playTime}});
  // The index moves before the check. With two pages, Next on page 0 shows page 1, and Next on
  // page 1 would start the match.
  if (HasIndex(lsGoUIs, ++curIndex)) {
    lsGoUIs[curIndex]->SetActive(true);
  } else {
    OnPlayClicked();
  }
}

// The song and the mode flags are in the save before the rival's profile is fetched and the
// loading screen shown. Release comes last.
void UITutorialQuestion::OnPlayClicked() {
  GameSave& save = CurrentSave();
  save.idSongGameplay = ConfigDefault::Instance()->idTutorialSongID;
  save.firstTap = false;
  save.isPVP = save.isTutorial = true;
  GameUlti::GetProfileTeamB();
  ShowMatchLoading();
  EnableMenuBar(false);
  LogPlainEvent(AnalyticNameEvent::tutorial_song, {{AnalyticNameParameter::song_id, save.idSongGameplay},
                                                   {AnalyticNameParameter::playtime, save.playTime}});
  SoundManager::Instance()->StopSoundBGM();
  Release();
}

}  // namespace qv
