/*
 * Builds the two parts that a league table screen shows, a banner and a recycling list, and binds
 * their nodes to the LeagueTableScreen passed in. The caller supplies the medal node, so each
 * screen can wrap the art in its own way while the rest stays shared.
 */
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progression/league/LeagueTableScreen.h"
#include "game/progression/league/LeagueUserItem.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kBannerHeight = 390;

}  // namespace

NodeSpec LeagueBanner(LeagueTableScreen& ui, NodeSpec medal) {
  ui.lsSpriteFrameLeagues = {"league_frame_bronze", "league_frame_silver", "league_frame_gold",
                             "league_frame_platinum"};
  const NodeSpec goal = Column({Skin("rounded").Tint(palette::kInk.WithAlpha(0.55f)), Subtitle("Climb to"),
                                Amount("icon_target", Caption().Into(ui.txtPoints), text_size::kCaption)})
                            .Padding(metrics::kGap, 16);
  const NodeSpec words = Column({Outlined(Caption({}, 76)).Into(ui.txtLeague), goal}).Gap(metrics::kGap).Grow();
  // The frame starts as bronze, the first entry of lsSpriteFrameLeagues.
  return Row({Skin("league_frame_bronze").Into(ui.imgFrame), medal.Into(ui.medal), words})
      .Padding({metrics::kGap, 0, metrics::kGap, 8})
      .Height(kBannerHeight)
      .FillWidth();
}

NodeSpec LeagueTable(LeagueTableScreen& ui) {
  // The embedded row is the list's template, not an entry of the table.
  return RecyclingArea({Embed(LeagueUserView).Into(ui.leagueItemTemplate)}).Into(ui.scroller);
}

}  // namespace qv
