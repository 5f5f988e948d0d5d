/*
 * Lays out the unlock screen and hands its nodes to the UIFeatureUnlock fields that the animation
 * works on.
 */
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cast/cardart/SkeletonViews.h"
#include "game/menu/hub/UIFeatureUnlock.h"
#include "game/theme/Kit.h"

namespace qv {

NodeSpec FeatureUnlockView(UIFeatureUnlock& ui) {
  constexpr float kIconSide = 220;
  const NodeSpec badge = Stack({
      Picture("panel_lit").Size(280).Into(ui.imgFrame),
      Icon({}, kIconSide).Tint(palette::kInk.WithAlpha(0.5f)).Nudge({0, -12}).Into(ui.imgIconShadow),
      Icon({}, kIconSide).Into(ui.imgIcon),
  });
  const NodeSpec scenery = Group({
      Dim(0.9f),
      FeatureUnlockArt().Into(ui.skeletonAnimation),
      PopsIn(Ribbon("Unlocked!").At(anchor::kCenter, {0, 500})),
      // The name stands for the whole show, as the badge bursts in beside it.
      PopsIn(Shout().Into(ui.txtFeature).At(anchor::kCenter, {0, -460})),
  });
  // The badge stays outside the scenery's CanvasGroup, so it remains visible while the rest fades.
  // Its outer group is what flies and shrinks; the burst plays on the badge inside, apart from
  // that movement.
  const NodeSpec show =
      Group({NodeSpec(scenery).Stretch().With<CanvasGroup>().Into(ui.scenery),
             Group({PopsIn(badge, kFeatureUnlockBurst)}).Size(kIconSide).Into(ui.transFeatureUnlock)});
  // The wrapper lets goShow be switched off while the root stays active.
  return Group({NodeSpec(show).Stretch().Into(ui.goShow)}).Stretch();
}

}  // namespace qv
