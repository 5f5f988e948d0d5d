/*
 * Builds the arena popup and the song cell that its grid repeats. ArenaSongsView binds the refs of
 * UIArenaSong and adds one hidden cell as the template. ArenaSongCell wraps the cell's layout for
 * a given width, from which the cover and the cell's height follow.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/songs/arena/ArenaSongItem.h"
#include "game/songs/arena/UIArenaSong.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

/// The words may be wider than the cover.
/// A longer name shrinks to fit, so that the cells of a row stay level.
constexpr float kTwoLines = 78;
// Taken off twice, once for each side: at the default width of 288 the cover is 288 - 28 = 260
// across.
constexpr float kCoverMargin = 14;

NodeSpec ArenaSongItemView(ArenaSongItem& item, float width) {
  return Column({
                    PreviewCover(item, width - 2 * kCoverMargin).Into(item.btnPlay),
                    Spacer(metrics::kSmallGap),
                    Hint().Tint(kWhite).Into(item.txtSongName).Size(width - metrics::kSmallGap, kTwoLines),
                    Text({}, text_size::kSmallest).Tint(palette::kSoft).Into(item.txtArtist).Width(width),
                    Figure({}, text_size::kSmallest).Into(item.txtBPM),
                })
      .Size(width, width + 172);
}

}  // namespace

NodeSpec ArenaSongCell(float width) { return Embed(ArenaSongItemView, width); }

NodeSpec ArenaSongsView(UIArenaSong& ui) {
  // Three cells of 288 take 864 of the popup's width, so each unit added to the default cell
  // widens the grid by three.
  return Popup(
      Caption().Into(ui.txtArena),
      Column(
          {
              Stack({Glow(620, palette::kPurple), Picture().Size(408, 340).Into(ui.imgArena)}),
              SectionHeader("Songs"),
              ScrollArea(TileGrid(3).Gap(0, metrics::kSmallGap).Into(ui.transContent)).Height(980).Into(ui.scrollRect),
              ArenaSongCell().Into(ui.songTemplate).Hidden(),
          })
          .Gap(metrics::kSmallGap),
      CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
