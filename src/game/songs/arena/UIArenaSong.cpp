/*
 * Fills the popup of an arena with its name, its picture and a cell for each song in its list.
 * OnSetUp finds both the arena and the list by the id in the parameter, and takes the cells from a
 * pool. OnHide gives them back, so that the next opening does not add to them.
 */
#include "game/songs/arena/UIArenaSong.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/data/Pieces.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/pools/PoolManager.h"
#include "game/framework/screens/CardParams.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"
#include "game/songs/arena/ArenaSongItem.h"

namespace qv {

void UIArenaSong::OnSetUp(const UIParamRef& param) {
  // Copied, because the pointer that OrDefault returns is a temporary and ends with this
  // statement.
  const std::string idArena = param.OrDefault<UIArenaSongParam>()->idArena;
  LogPlayerEvent(AnalyticNameEvent::arena_details, {{AnalyticNameParameter::arena_clicked, idArena},
                                                    {AnalyticNameParameter::talent, GameUlti::GetTalentScore()}});
  PlaySound(SoundIndex::PopupOpen);
  const ArenaData& arena = ConfigArena::Instance()->GetArenaDataById(idArena);
  txtArena->SetText(arena.arenaName);
  imgArena->SetSprite(arena.spriteArena);

  const std::string songs = RemoteConfigManager::GetUnlockSongByArena(idArena);
  Log::Error("Arena song: {}", songs);
  for (const int id : ParseSongIds(songs))
    PoolManager::Instance()->SpawnCell(songTemplate, transContent)->OnSetupItem(id);
  scrollRect->SetOffset(0);
}

void UIArenaSong::OnHide() {
  // The hidden songTemplate lies outside transContent, so this sweep does not release it.
  for (ArenaSongItem* cell : transContent->GetAllInChildren<ArenaSongItem>()) {
    PoolManager::Instance()->ReleaseObject(cell->GetNode());
  }
}

}  // namespace qv
