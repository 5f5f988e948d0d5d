/*
 * Lays out the full-screen ad and the banner, and uses Into to store the nodes that AdPlaceholder
 * works on. Both start hidden: the network's requests switch the banner directly, and the ad
 * through Play. The countdown bar and the Continue button share one place in the foot, where Play
 * shows one at a time.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/standins/AdPlaceholder.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

// Fixed, so the panel keeps its size when the button takes the bar's place.
constexpr float kFootHeight = 170;
constexpr float kBannerHeight = 130;

NodeSpec Band() {
  return Stack({
      Rays(1000, palette::kPink),
      Picture("stage_floor").Width(980).Nudge({0, -310}),
      Floating(Picture("figure_Ovy_13_R1").Height(620), 8).Nudge({-290, 0}),
      Floating(Picture("figure_Ovy_25_R1").Height(620), 8).Nudge({290, 0}),
      Floating(Picture("figure_Ovy_17_SR1").Height(760), 14),
      Sparkles({900, 700}),
  });
}

NodeSpec FullScreenAd(AdPlaceholder& ad) {
  // Both buttons run the same handler, which tells an early close from a finished ad by
  // isWatched_, not by the button pressed.
  const auto close = &AdPlaceholder::OnCloseClicked;
  return Page(
      {
          Row({Tag("AD", Hue::Purple), Spacer(), CloseButton().Named("CloseAd").OnClick(ad, close)}).FillWidth(),
          Spacer(),
          Shout("TAKE FIVE!", Hue::Pink),
          Outlined(Body("The band is tuning up backstage.")),
          Band(),
          Spacer(),
          GlassPanel({
              Heading().Into(ad.txtStatus),
              Stack({
                        Bar(BarFill(palette::kCyan).Into(ad.imgProgress)).Into(ad.goCountdown),
                        PopsIn(MainButton("Continue"))
                            .Width(520)
                            .Named("FinishAd")
                            .OnClick(ad, close)
                            .Into(ad.goContinue),
                    })
                  .Height(kFootHeight)
                  .FillWidth(),
              Hint("This is a placeholder for an ad."),
          }),
      },
      Scenery::Stage);
}

NodeSpec BannerAd() {
  return Row({Tag("AD", Hue::Purple), Icon("icon_music", 84), Caption("Placeholder banner")})
      .Gap(metrics::kGap)
      .Background("tab_bar")
      .At(anchor::kBottom)
      .Height(kBannerHeight)
      .FillWidth();
}

}  // namespace

NodeSpec AdPlaceholderView(AdPlaceholder& ad) {
  return Group({BannerAd().Hidden().Into(ad.goBanner), FullScreenAd(ad).Named("Ad").Hidden().Into(ad.goAd)}).Stretch();
}

}  // namespace qv
