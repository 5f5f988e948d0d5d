/*
 * Describes the battle result's two pages as a tree of nodes and ties the changing ones to fields
 * of `UIPVPResult`. Both pages and both headlines are built together, and the screen then switches
 * between them instead of building anew. A button or banner that depends on the result is
 * therefore present from the start, and its field decides whether it shows.
 */
#include "engine/ui/Label.h"
#include "game/match/results/ResultTeamItem.h"
#include "game/match/results/ResultViews.h"
#include "game/match/results/UIPVPResult.h"
#include "game/shop/tickets/AdTicketRewardButton.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

// The teams come in from opposite sides, so one takes this distance as negative and the other as
// positive.
constexpr float kSlide = 600;

NodeSpec ResultSheet(NodeSpecs content) { return Column(std::move(content)).Gap(metrics::kGap).FillWidth(); }

NodeSpec Opponent(UIPVPResult& ui) {
  // `ShowDisconnection` takes this notice away after its wait and brings up the hint below in its
  // place. Only the hint starts hidden, because `ShowTeams` sets the notice either way.
  const NodeSpec notice = Stack({Skin("rounded").Tint(palette::kInk.WithAlpha(0.85f)),
                                 Amount("icon_offline", "Disconnected", text_size::kHeading)});
  return Embed(BattleTeamView, Hue::Pink)
      .Into(ui.teamB)
      .Child(Hint("The score could<br>not be loaded")
                 .Size(400, 128)
                 .At(anchor::kBottomRight, {-28, 24})
                 .Into(ui.goTextNoload)
                 .Hidden())
      .Child(NodeSpec(notice).Stretch().Into(ui.goDisconnected));
}

NodeSpec TeamsPage(UIPVPResult& ui) {
  return ResultSheet({
      SlidesIn(Embed(BattleTeamView, Hue::Cyan).Into(ui.teamA), {-kSlide, 0}, 0.15f),
      SlidesIn(Opponent(ui), {kSlide, 0}, 0.3f),
      MainButton("Next", ButtonSize::Large).Width(620).OnClick(ui, &UIPVPResult::OnContinueNextUIClicked),
  });
}

NodeSpec RewardBanner(Hue hue, const char* picture, NodeSpec wording) {
  // The sizes shrink from 300 over 260 to 140, so the glow and the burst stand out around the
  // picture.
  const NodeSpec prize = Stack({Glow(300), StarBurst(260), Floating(Icon(picture, 140), 6)});
  return PopsIn(Banner(hue, {Row({prize, std::move(wording)}).Gap(metrics::kLargeGap)}).Padding(metrics::kGap, 16), 0,
                0.7f);
}

NodeSpec RefundButton(UIPVPResult& ui) {
  // The caption is left open for `SettleTrophies`, which writes the amount that the player would
  // get back.
  return AdButton(Amount("trophy", Caption().Into(ui.txtTrophyRefund), text_size::kTitle), ButtonSize::Large)
      .Child(AdTicketBadge())
      .Named("RefundTrophies")
      .Into(ui.goBtnRefundTrophy)
      .OnClick(ui, &UIPVPResult::OnRestoreTrophyAdsclicked);
}

NodeSpec RewardsPage(UIPVPResult& ui) {
  // `EnableButtonPage2` picks from these when the page opens. The pack banner and the doubling
  // button are not shown together, and a defeat brings up neither.
  return ResultSheet({
      Embed(BattleTeamView, Hue::Cyan).Into(ui.teamAPage2),
      RewardBanner(Hue::Purple, "coin_pack_2",
                   Row({Heading("Coins earned"), Shout({}, Hue::Gold, 96).Named("Coins").Into(ui.txtCoin)})
                       .Gap(metrics::kLargeGap)),
      RewardBanner(Hue::Pink, "pack_standard", Heading("You won a card pack!")).Into(ui.goTutorialPack),
      TicketOffer(ui),
      ButtonRow({
          DoubleCoinsButton(ui).OnClick(ui, &UIPVPResult::OnX2CoinAdsClicked),
          RefundButton(ui),
          MainButton("Continue", ButtonSize::Large).OnClick(ui, &UIPVPResult::OnCloseClick),
      }),
  });
}

}  // namespace

NodeSpec BattleResultView(UIPVPResult& ui) {
  // The order of the two pages matters, as `ShowResultUI` finds them by index: teams 0, rewards 1.
  // The trophies stand second in the strip but pop in first, at 0.9 against 1.1.
  return ResultPage(ui,
                    {Headline("VICTORY!", Hue::Gold).Child(StarBurst(560)).Into(ui.goWin),
                     Headline("DEFEAT", Hue::Cyan).Into(ui.goLose)},
                    {
                        SongStrip(ui, {Prize("icon_target", ui.txtTokenLeague, 1.1f).Into(ui.goTokenLeague),
                                       Prize("trophy", ui.txtTrophy, 0.9f)}),
                        TeamsPage(ui).Into(ui.lsGoResults),
                        RewardsPage(ui).Into(ui.lsGoResults).Hidden(),
                    });
}

}  // namespace qv
