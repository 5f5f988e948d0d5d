/*
 * Ties eight screen indexes to the views that draw them, so that each of these screens can be
 * opened by its index alone. The names on the two sides do not always match: UIPVEResult opens the
 * solo result, UIPVPResult the battle result, and plain UIResult the tutorial's.
 */
#include "game/match/MatchScreens.h"

#include "game/framework/screens/ScreenTemplate.h"
#include "game/match/pause/UIPause.h"
#include "game/match/pause/UIRevive.h"
#include "game/match/pause/UISettingIngame.h"
#include "game/match/results/UIPVEResult.h"
#include "game/match/results/UIPVPResult.h"
#include "game/match/results/UIResult.h"
#include "game/match/versus/UISearching.h"
#include "game/match/versus/UIVersus.h"

namespace qv {

void RegisterMatchScreens() {
  RegisterScreen(UIIndex::UIPause, PauseView);
  RegisterScreen(UIIndex::UIPVEResult, SoloResultView);
  RegisterScreen(UIIndex::UIPVPResult, BattleResultView);
  RegisterScreen(UIIndex::UIResult, TutorialResultView);
  RegisterScreen(UIIndex::UIRevive, ReviveView);
  RegisterScreen(UIIndex::UISearching, SearchingView);
  RegisterScreen(UIIndex::UISettingIngame, SettingIngameView);
  RegisterScreen(UIIndex::UIVersus, VersusView);
}

}  // namespace qv
