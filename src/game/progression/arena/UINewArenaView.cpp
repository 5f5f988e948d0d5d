#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/progression/arena/UINewArena.h"
#include "game/songs/arena/ArenaSongItem.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

/// The cell is narrowed, not scaled, so that its text stays readable.
constexpr float kSongCellWidth = 288 * 0.74f;
/// Small enough that two rows of songs show whole under it.
constexpr Vec2 kStageSize{312, 260};

}  // namespace

NodeSpec NewArenaView(UINewArena& ui) {
  const NodeSpec stage =
      Stack({Radiant(PopsIn(Picture().Size(kStageSize), 0.15f).Into(ui.imgStage), 1100), StarBurst(600)});
  const NodeSpec songs = GlassPanel({
      SectionHeader("New songs"),
      ScrollArea(TileGrid(4).Into(ui.transContent)).Grow().Into(ui.scrollRect),
  });
  return Page(
             {
                 Spacer(metrics::kSmallGap),
                 SlidesIn(Ribbon("New Arena!"), {0, 200}),
                 stage,
                 PopsIn(Shout({}, Hue::Gold, 92), 0.35f).Into(ui.txtArenaName),
                 FadesIn(NodeSpec(songs).Gap(0).Grow(), 0.4f),
                 MainButton("Continue", ButtonSize::Large).Named("Continue").OnClick(ui, &BaseUI::OnCloseClick),
             },
             Scenery::Stage)
      .Children({Behind(Confetti()), ArenaSongCell(kSongCellWidth).Into(ui.songTemplate).Hidden()});
}

}  // namespace qv
