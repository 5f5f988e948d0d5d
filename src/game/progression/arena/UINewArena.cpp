/*
 * Shows the arena just reached with its songs, enters it in the course of setting up, and on
 * closing picks what comes next. OnSetUp fills the view with pooled song cells and OnHide hands
 * them back. OnCloseClick first marks prompts as due, then takes the match or the menu path
 * according to isIngame, which OnSetUp stored.
 */
#include "game/progression/arena/UINewArena.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/data/Pieces.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/pools/PoolManager.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/MenuParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/match/results/WayOut.h"
#include "game/menu/bar/BarControl.h"
#include "game/menu/hub/UIMainMenu.h"
#include "game/menu/loading/UILoading.h"
#include "game/progression/NotificationPrompt.h"
#include "game/progression/arena/ArenaRules.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"
#include "game/songs/arena/ArenaSongItem.h"
#include "game/tutorial/TutorialGroup.h"

namespace qv {
namespace {

constexpr double kScrollDelay = 0.5;
constexpr int kNewArenaPromptSource = 1;
/// The hub and this popup.
constexpr int kOwnScreens = 2;

// Reads the arena from the save, so it counts on EnterArena having run in OnSetUp.
void MakePromptsDue(GameSave& save) {
  if (save.ShowRating && Contains(RemoteConfigManager::configRating, save.arenaID)) save.ShowUIRating = true;
  if (CurrentArenaIndex() > kDailyRewardArena) MakeNotificationPromptDue(kNewArenaPromptSource);
}

/// Another popup brings the bar back itself. A toast and the unlock of a feature do not.
bool IsBarLeftToAnother(const ScreenManager& screens) {
  // Null entries in the list are skipped as well.
  const auto counts = [](const BaseUI* ui) {
    return ui && ui->uiIndex != UIIndex::UINotifyAchievement && ui->uiIndex != UIIndex::UIFeatureUnlock;
  };
  // The hub, this popup and an achievement toast count as 2, so the bar is brought back here. With
  // one more popup the count is 3 and the bar is left to that one.
  return std::ranges::count_if(screens.lsShow, counts) > kOwnScreens;
}

}  // namespace

void UINewArena::OnSetUp(const UIParamRef& param) {
  const auto record = param.OrDefault<UINewArenaParam>();
  isIngame = record->isIngame;
  LogPlayerEvent(AnalyticNameEvent::arena_new, {{AnalyticNameParameter::talent, GameUlti::GetTalentScore()}});
  PlaySound(SoundIndex::ArenaUnlocked);
  const ArenaData& arena = ConfigArena::Instance()->GetArenaDataById(record->idArena);
  imgStage->SetSprite(arena.spriteArena);
  txtArenaName->SetText(arena.arenaName);

  // The range is evaluated once, so EnterArena runs a single time, before the first cell is made.
  // Its result is joined with commas only to pass through ParseSongIds.
  for (const int idSong : ParseSongIds(Join(EnterArena(arena), ","))) {
    ArenaSongItem& cell = *PoolManager::Instance()->SpawnCell(songTemplate, transContent);
    cell.OnSetupItem(idSong);
    cell.ResetButton();
  }
  CallAfter(kScrollDelay, {this, [this] { scrollRect->SetOffset(0); }}, TimeBase::Real);
  // The bar is switched off only over the menu; CloseInMenu is the path that brings it back.
  if (!isIngame) EnableMenuBar(false);
}

// The cells came from the pool through SpawnCell, so they go back to it instead of staying under
// transContent, where the next OnSetUp would add its songs to them.
void UINewArena::OnHide() {
  for (ArenaSongItem* cell : transContent->GetAllInChildren<ArenaSongItem>()) {
    PoolManager::Instance()->ReleaseObject(cell->GetNode());
  }
}

void UINewArena::OnCloseClick() {
  GameSave& save = CurrentSave();
  if (CurrentArenaIndex() == 0) {
    LogPlainEvent(AnalyticNameEvent::tutorial_arena_continue, {{AnalyticNameParameter::playtime, save.playTime}});
  }
  // Has to precede both close paths, since they look in the save for a notification request.
  MakePromptsDue(save);
  isIngame ? CloseInMatch() : CloseInMenu();
}

// At most one of the three follows: a promotion goes before the notification request, and the way
// to the menu is left for when neither is due.
void UINewArena::CloseInMatch() {
  if (HasEarnedPromotion()) return Manager()->ShowUI(UIIndex::UILeagueRankUp);
  if (CurrentSave().isShowRequestNotification) return ShowRequestNotification();
  LeaveForMenu();
}

void UINewArena::CloseInMenu() {
  const GameSave& save = CurrentSave();
  // The hub stayed visible under this popup and still shows the former arena, so it is handed the
  // current and next ones.
  if (UIMainMenu* hub = UIMainMenu::FindVisible()) {
    const ConfigArena& arenas = *ConfigArena::Instance();
    hub->UpdateInfoArena(arenas.GetArenaDataById(save.arenaID), arenas.GetNextArena(save.arenaID));
  }
  if (!IsBarLeftToAnother(*Manager())) EnableMenuBar(true);

  // The league unlock takes precedence over the notification request when both are due.
  if (!IsTutorialDone(TutorialId::kLeague) && save.isUnlockLeague && CurrentArenaIndex() == kLeagueArena) {
    Manager()->ShowUI(UIIndex::UIFeatureUnlock, UIFeatureUnlockParam{.tabIndex = TabIndex::BattleTab});
  } else if (save.isShowRequestNotification) {
    // Returns because ShowRequestNotification releases the popup itself; falling through would
    // release it twice.
    return ShowRequestNotification();
  }
  Release();
}

void UINewArena::ShowRequestNotification() {
  Manager()->ShowUI(UIIndex::UIAllowNotifications, UIAllowNotificationParam{.isIngame = isIngame});
  Release();
}

}  // namespace qv
