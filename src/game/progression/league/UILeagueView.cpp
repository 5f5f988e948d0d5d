/*
 * Builds the League tab: header, banner, table and the player's pinned line. The whole page is
 * bound to canvasGroup, so that UILeague can hold off touches on all of it during a climb.
 */
#include "engine/ui/CanvasGroup.h"
#include "game/cast/cardart/SkeletonViews.h"
#include "game/progression/league/LeagueUserItem.h"
#include "game/progression/league/UILeague.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

/// Keeps its room under the table while the line in it stands aside.
NodeSpec PinnedLine(UILeague& ui) {
  const NodeSpec line = Embed(LeagueUserView).Named("MainUser").Child(SelectedMark()).Into(ui.mainUser);
  return Group({NodeSpec(line).Stretch()}).FillWidth().Height(kLeagueRowHeight);
}

}  // namespace

NodeSpec LeagueView(UILeague& ui) {
  // Art and tag share one stack, so a click on either opens the ladder.
  const NodeSpec medal = Stack({LeagueMedalArt().Width(440), Tag("All leagues", Hue::Purple).At(anchor::kBottom)})
                             .Named("Ladder")
                             .OnClick(ui, &UILeague::OnLeagueClicked);
  // The last spacer leaves room for the tab bar, less one gap.
  return Page({
                  Header("League", {InfoButton().OnClick(ui, &UILeague::OnInfoClicked)}),
                  LeagueBanner(ui, medal),
                  LeagueTable(ui),
                  PinnedLine(ui),
                  Spacer(metrics::kTabBarHeight - metrics::kGap),
              })
      .Alpha(1)
      .Into(ui.canvasGroup);
}

}  // namespace qv
