/*
 * Shows the player's climb after a battle, then leads on to the next screen. When there is a
 * climb, RankUpRoutine slides the pinned line in, runs Climb and settles; otherwise OnSetUp
 * settles at once. Skipping stops the routine and jumps to the final standings. The skip button
 * and the tap to continue are never shown together, as ShowClimbing sets them to opposite states.
 */
#include "game/progression/league/UILeaguePopup.h"
#include "game/match/results/WayOut.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/loading/UILoading.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"

namespace qv {
namespace {

constexpr float kSlideSeconds = 0.75f;

}  // namespace

void UILeaguePopup::OnSetUp(const UIParamRef& /*param*/) {
  PlaySound(SoundIndex::PopupOpen);
  ShowRung();
  if (!ClimbFromStoredPlace()) Settle();
}

Routine UILeaguePopup::RankUpRoutine(int fromRank, int toRank) {
  ShowClimbing(true);
  // Starts one line height below its anchor and rises to kPinnedInset under the parent's top: in a
  // parent 800 high, to 725.
  rectMainUser->Rect().SetAnchoredPosition({0, -rectMainUser->Rect().Size().y});
  const float rest = rectMainUser->Parent()->Rect().Size().y - kPinnedInset;
  TweenAnchoredPosition(rectMainUser, {0, rest}, kSlideSeconds).SetEase(Ease::OutCubic);
  // Waits as long as the tween runs, so that the climb starts with the line at rest.
  co_await Seconds(kSlideSeconds);
  PlaySound(SoundIndex::RankUp);
  co_await Climb(fromRank, toRank);
  Settle();
}

void UILeaguePopup::ShowClimbing(bool isClimbing) {
  rectMainUser->SetActive(isClimbing);
  goBtnSkip->SetActive(isClimbing);
  goTap->SetActive(!isClimbing);
}

void UILeaguePopup::Settle() {
  ShowClimbing(false);
  LogPlayerEvent(AnalyticNameEvent::league_popup_show);
}

void UILeaguePopup::SkipAnimRankUp() {
  // The routine is stopped first, or it would go on climbing over the state set here.
  rankUpRoutineHandle.Stop();
  standings = Standings::OfCurrentRung();
  CurrentSave().rankIndex = standings.PlayerIndex();
  ShowPlayer();
  ShowClimbing(false);
}

void UILeaguePopup::OnCloseClick() {
  // One screen follows at most: a new arena goes before a promotion, and the menu comes when
  // neither is due.
  if (HasReachedNextArena()) {
    const ArenaData& next = ConfigArena::Instance()->GetNextArena(CurrentSave().arenaID);
    Manager()->ShowUI(UIIndex::UINewArena, UINewArenaParam{.idArena = next.arenaID});
  } else if (HasEarnedPromotion()) {
    Manager()->ShowUI(UIIndex::UILeagueRankUp);
  } else {
    LeaveForMenu();
  }
  Hide();
}

}  // namespace qv
