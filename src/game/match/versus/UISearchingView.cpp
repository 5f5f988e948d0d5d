#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/match/versus/UISearching.h"
#include "game/theme/Kit.h"

namespace qv {

NodeSpec SearchingView(UISearching& ui) {
  const NodeSpec arena = Group({Picture().Size(metrics::kPageWidth, 640).Alpha(0.55f).Into(ui.imgStage),
                                Radiant(Picture().Size(600, 500).Into(ui.imgArena), 860, palette::kCyan)});
  const NodeSpec tip = Row({Icon("star", 48), LeftAligned(Body()).Grow()}).Gap(metrics::kGap).FillWidth();
  return Page(
      {
          Spacer(metrics::kTopBarHeight),
          NodeSpec(arena).Size(metrics::kPageWidth, 640),
          Row({Spinner(88), Outlined(Heading()).Into(ui.txtSearching)}).Gap(metrics::kGap),
          Panel(
              {SectionHeader("Tips"), ScrollArea(List().Into(ui.transContent)), NodeSpec(tip).Into(ui.goTip).Hidden()})
              .Grow(),
          QuietButton("Cancel").Width(420).OnClick(ui, &UISearching::OnCancelClicked),
          Spacer(metrics::kTabBarHeight - metrics::kPageMargin),
      },
      Scenery::Stage);
}

}  // namespace qv
