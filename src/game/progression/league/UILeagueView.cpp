#include "engine/ui/CanvasGroup.h"
#include "game/cast/cardart/SkeletonViews.h"
#include "game/progression/league/LeagueUserItem.h"
#include "game/progression/league/UILeague.h"
#include "game/theme/Kit.h"

namespace qv {

NodeSpec LeagueView(UILeague& ui) {
  const NodeSpec medal = Stack({LeagueMedalArt().Width(440), Tag("All leagues", Hue::Purple).At(anchor::kBottom)})
                             .Named("Ladder")
                             .OnClick(ui, &UILeague::OnLeagueClicked);
  return Page({
                  Header("League", {InfoButton().OnClick(ui, &UILeague::OnInfoClicked)}),
                  LeagueBanner(ui, medal),
                  LeagueTable(ui),
                  Embed(LeagueUserView).Named("MainUser").Child(SelectedMark()).Into(ui.mainUser),
                  Spacer(metrics::kTabBarHeight - metrics::kGap),
              })
      .Alpha(1)
      .Into(ui.canvasGroup);
}

}  // namespace qv
