/*
 * Builds the node tree of the loading screen and hands its changing parts to the `LoadingScene`
 * through `Into`, so that the scene can fill bars, set texts and pick a background without knowing
 * the layout.
 */
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIParticles.h"
#include "game/app/LoadingScene.h"
#include "game/data/GameVersion.h"
#include "game/menu/loading/LoadingStage.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

/// The stage in a season's light, with its pictures drifting down.
NodeSpec Seasonal(Color light, std::string_view picture) {
  // Fades from 40% of the light's opacity to none at the bottom.
  const NodeSpec wash = Solid(light.WithAlpha(0.4f)).Stretch().With<Image>([light](Image& image) {
    image.bottomColor = light.WithAlpha(0);
  });
  const NodeSpec fall = Confetti().With<UIParticles>([sprite = Sprite::Find(picture)](UIParticles& particles) {
    ParticleSettings& settings = particles.emitter.settings;
    settings.picture = sprite;
    settings.colors = {kWhite};
    settings.rate = 7;
    settings.size = {48, 84};
    settings.spin = {-60, 60};
  });
  // Starts hidden; `ShowBackground` turns on the one that fits the season.
  return Group({Backdrop(Scenery::Stage), wash, fall}).Stretch().Hidden();
}

}  // namespace

// The seasonal backgrounds must keep the order of `kSpecialEvents` (7, 6, 8), which is matched by
// index: red gifts for 7, pink hearts for 6, cyan stars for 8.
NodeSpec LoadingSceneView(LoadingScene& ui) {
  return Group({
                   Backdrop(Scenery::Stage).Into(ui.goBgDefault),
                   Seasonal(palette::kRed, "gift").Into(ui.lsBGSpecials),
                   Seasonal(palette::kPink, "icon_heart").Into(ui.lsBGSpecials),
                   Seasonal(palette::kCyan, "star").Into(ui.lsBGSpecials),
                   LoadingStage(LoadingCaption(ui.lsTxtLoadings, ui.lsTxtLoadingDots, text_size::kHeading),
                                BarFill().Into(ui.lsProgressBars)),
                   Subtitle(fmt::format("Version {}", kGameVersion)).At(anchor::kBottom, {0, 56}),
               })
      .Stretch();
}

}  // namespace qv
