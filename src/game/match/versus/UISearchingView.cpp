/*
 * Lays out the search page from top to bottom and ties its label, pictures and tip list to the
 * UISearching fields that fill them.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/match/versus/UISearching.h"
#include "game/theme/Kit.h"

namespace qv {

NodeSpec SearchingView(UISearching& ui) {
  // The stage comes first so that the arena picture is drawn over it.
  const NodeSpec arena = Group({Picture().Size(metrics::kPageWidth, 580).Alpha(0.55f).Into(ui.imgStage),
                                Radiant(Picture().Size(552, 460).Into(ui.imgArena), 860, palette::kCyan)});
  // One line serves as the template: OnInit spawns a copy per tip into the list, so this one stays
  // hidden.
  const NodeSpec tip = Row({Icon("star", 38), LeftAligned(Hint().Tint(kWhite)).Grow()}).Gap(metrics::kGap).FillWidth();
  return Page(
      {
          Spacer(metrics::kTopBarHeight),
          NodeSpec(arena).Width(metrics::kPageWidth).Grow(),
          Row({Spinner(88), Outlined(Heading()).Into(ui.txtSearching)}).Gap(metrics::kGap),
          Panel(
              {SectionHeader("Tips"), ScrollArea(List().Into(ui.transContent)), NodeSpec(tip).Into(ui.goTip).Hidden()})
              .Height(620),
          QuietButton("Cancel").Width(420).OnClick(ui, &UISearching::OnCancelClicked),
          Spacer(metrics::kTabBarHeight - metrics::kPageMargin),
      },
      Scenery::Stage);
}

}  // namespace qv
