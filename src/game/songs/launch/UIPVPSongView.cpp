/*
 * Lays out the battle song screen and hands its labels, images and cancel button to the fields of
 * `UIPVPSong`, which fills and drives them.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/songs/launch/UIPVPSong.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kSleeveSide = 620;
constexpr float kRecordShown = 230;

NodeSpec RecordInSleeve(UIPVPSong& ui) {
  // Record and sleeve move 115 each in opposite directions, so their centres lie 230 apart and the
  // pair stays centred. The record's right edge is at 115 + 295 = 410 and the sleeve's at -115 +
  // 310 = 195.
  const NodeSpec record = Stack({Spinning(Icon("vinyl", kSleeveSide - 30), 120)}).Nudge({kRecordShown / 2, 0});
  const NodeSpec sleeve = Thumbnail(Picture().Into(ui.imgSong), kSleeveSide).Nudge({-kRecordShown / 2, 0});
  // The record is listed before the sleeve, so that it slides out from behind it.
  return Stack({Glow(1300, palette::kPink.WithAlpha(0.7f)), SlidesIn(record, {-kRecordShown, 0}, 0.2f), sleeve,
                Sparkles({960, 760})});
}

}  // namespace

NodeSpec PVPSongView(UIPVPSong& ui) {
  return Page(
      {
          Spacer(),
          Ribbon("Battle Song"),
          Spacer(metrics::kGap),
          PopsIn(RecordInSleeve(ui), 0, 0.7f),
          Spacer(metrics::kGap),
          Shout({}, Hue::Gold, 84).Into(ui.txtSongName).FillWidth(),
          Outlined(Heading()).Into(ui.txtArtist).FillWidth(),
          Spacer(),
          Outlined(LoadingCaption(ui.txtLoading, ui.txtLoadingDots, text_size::kCaption)),
          Bar(BarFill(palette::kCyan).Into(ui.imgLoading)).Width(metrics::kPopupWidth),
          Stack({QuietButton("Cancel").OnClick(ui, &UIPVPSong::OnCancelClicked).Into(ui.goBtnCancel).Hidden()})
              .Height(220),
      },
      Scenery::Stage);
}

}  // namespace qv
