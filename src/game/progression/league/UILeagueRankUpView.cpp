/*
 * Builds the promotion page: medal, tier title, reward panel and claim button, with the
 * celebration behind them. The medal's onComplete is tied to OnAnimComplete, without which the
 * waits in PlayAnimationMedal would not end. The celebration starts hidden until that routine
 * shows it.
 */
#include "engine/skeletal/SkeletonGraphic.h"
#include "game/cards/claimed/CardItemClaimed.h"
#include "game/cards/claimed/ClaimedCellViews.h"
#include "game/cast/cardart/SkeletonViews.h"
#include "game/progression/league/LeagueMedal.h"
#include "game/progression/league/UILeagueRankUp.h"
#include "game/theme/Kit.h"

namespace qv {

NodeSpec LeagueRankUpView(UILeagueRankUp& ui) {
  const NodeSpec medal =
      LeagueMedalArt().Width(860).Into(ui.medal).On(&SkeletonGraphic::onComplete, ui, &UILeagueRankUp::OnAnimComplete);
  // The row is left empty here; ShowRewards passes it to ShowRewardEntries together with the
  // hidden goGift cell.
  const NodeSpec rewards = GlassPanel({SectionHeader("Your reward"), Row().FillWidth().Into(ui.transContent)});
  return Page({Spacer(), PopsIn(Shout("PROMOTED!")), Stack({Glow(1000), medal}),
               Embed(TierTitleView, 100.f).Into(ui.tierTitle), PopsIn(rewards, 0.3f), Spacer(),
               MainButton("Claim", ButtonSize::Large).Named("Claim").OnClick(ui, &BaseUI::OnCloseClick), Spacer()},
              Scenery::Burst)
      .Child(Behind(
          Group({Confetti(), Stack({StarBurst(520)}).At({0.5f, 0.65f})}).Stretch().Hidden().Into(ui.goCelebration)))
      .Child(ClaimedItemCell(180).Grow().Hidden().Into(ui.goGift));
}

}  // namespace qv
