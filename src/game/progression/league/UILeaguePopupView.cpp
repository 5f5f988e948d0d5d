/*
 * Builds the popup's page: the banner, the table with the pinned line laid over it, and the skip
 * button. The layer that takes the tap to continue covers the whole page and blocks touches, so
 * ShowClimbing must keep it hidden during a climb or the skip button couldn't be reached.
 */
#include "game/cast/cardart/SkeletonViews.h"
#include "game/progression/league/LeagueUserItem.h"
#include "game/progression/league/UILeaguePopup.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kFootHeight = 140;

/// The pinned line rises from under the table to its middle, where the list then runs past behind it.
NodeSpec PinnedLine(UILeaguePopup& ui) {
  // One node under two references: mainUser is the row to fill, rectMainUser the node that the
  // popup moves and hides. The central pivot makes its position that of its centre.
  const NodeSpec line = Embed(LeagueUserView)
                            .Named("MainUser")
                            .Child(SelectedMark())
                            .At(anchor::kBottom)
                            .Pivot({0.5f, 0.5f})
                            .Into(ui.mainUser)
                            .Into(ui.rectMainUser);
  // The outer group covers the table's lower half, and the inner one reaches 75 beyond it.
  // RankUpRoutine stops 75 under that edge, which puts the line's centre on the table's middle.
  return Group({Group({line}).Stretch({0, -UILeaguePopup::kPinnedInset, 0, 0})}).Anchors({0, 0}, {1, 0.5f});
}

}  // namespace

NodeSpec LeaguePopupView(UILeaguePopup& ui) {
  const NodeSpec skip = IconTextButton(Hue::Dark, "icon_skip", "Skip").Named("Skip");
  const NodeSpec prompt = Stack({Pulsing(Outlined(Heading("Tap to continue")))}).Height(kFootHeight);
  const NodeSpec tap =
      Group({NodeSpec(prompt).At(anchor::kBottom, {0, metrics::kPageMargin})}).Stretch().BlocksTouches();
  return Page({Ribbon("League"), LeagueBanner(ui, Stack({LeagueMedalArt().Width(440)})),
               LeagueTable(ui).Child(PinnedLine(ui)),
               Stack({NodeSpec(skip).Into(ui.goBtnSkip).OnClick(ui, &UILeaguePopup::SkipAnimRankUp)})
                   .Height(kFootHeight)},
              Scenery::Stage)
      .Child(NodeSpec(tap).Named("Continue").Into(ui.goTap).OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
