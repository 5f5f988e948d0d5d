/*
 * Draws a song's cover and moves it between a resting square and a turning disc. ShowPlaying first
 * puts everything back to the square, then for a playing song rounds the corners and, once that is
 * done, spins the picture without end. SongCoverView builds the nodes and sets the corner radius
 * that ShowPlaying returns to.
 */
#include "game/songs/cells/SongCover.h"

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kRoundingSeconds = 0.2f;
constexpr float kTurnSeconds = 4;
constexpr float kCornerRadius = 36;
constexpr float kSignSide = 76;

NodeSpec DownloadRing(SongCover& cover, float side) {
  // For a cover of 224 the ring is about 139 wide, and the icon inside it about 76.
  const float ringSide = side * 0.62f;
  return Stack({
                   Solid(palette::kInk.WithAlpha(0.7f)).Stretch(),
                   Icon("ring", ringSide).Tint(palette::kEdge),
                   Icon("ring", ringSide)
                       .Tint(palette::kCyan)
                       .Into(cover.imgProgressDownload)
                       .With<Image>([](Image& ring) { ring.fillMethod = FillMethod::Radial; }),
                   Icon("icon_download", ringSide * 0.55f),
               })
      .Stretch();
}

}  // namespace

void SongCover::ShowPlaying(bool isPlaying) {
  // A repeated call for a song that already plays would otherwise snap the disc back to a square
  // and start over.
  if (isPlaying && spin_.IsActive()) return;
  // Both tweens must be stopped before the values are reset, or they would go on overwriting them.
  spin_.Kill();
  rounding_.Kill();
  imgDisk->GetNode()->SetLocalEuler({});
  shape->cornerRadius = cornerRadius;
  imgBtn->SetSprite(isPlaying ? "icon_pause" : "icon_play");
  goRim->SetActive(!isPlaying);
  goGrooves->SetActive(isPlaying);
  if (!isPlaying) return;
  // Half the width turns the square into a circle: at 224 wide, the radius grows from 36 to 112.
  rounding_ = TweenValue(this, cornerRadius, GetNode()->Rect().Size().x / 2, kRoundingSeconds,
                         [this](float radius) { shape->cornerRadius = radius; });
  // A square turning behind its own inner circle always covers it.
  spin_ = TweenSpin(imgDisk->GetNode(), {0, 0, -360}, kTurnSeconds)
              .SetDelay(kRoundingSeconds)
              .SetEase(Ease::Linear)
              .SetLoops(Tween::kForever);
}

NodeSpec SongCoverView(SongCover& cover, float side) {
  // This must equal the radius that the art is clipped with below, or the corners would change
  // after the first ShowPlaying.
  cover.cornerRadius = kCornerRadius;
  const NodeSpec art = Stack({Solid(palette::kInk).Stretch(), Picture().Size(side).Into(cover.imgDisk),
                              DownloadRing(cover, side).Into(cover.goDownload).Named("Download").Hidden()});
  // The sign is placed beside the clipped art and not inside it, so the rounding does not cut it
  // off at the corner.
  const NodeSpec sign = Stack({Skin("round_pink"), Icon("icon_play", kSignSide / 2).Nudge({0, 3}).Into(cover.imgBtn)});
  return Stack({
                   NodeSpec(art).Size(side).Clipped(kCornerRadius).Into(cover.shape),
                   Skin("outline").Tint(palette::kPurple).Into(cover.goRim),
                   PopsIn(Skin("disc_grooves", -4), 0, 0.8f).Into(cover.goGrooves).Named("Playing").Hidden(),
                   NodeSpec(sign).Size(kSignSide).At(anchor::kBottomRight, {8, -8}),
               })
      .Size(side)
      .Named("Preview");
}

}  // namespace qv
