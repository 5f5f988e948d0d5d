#pragma once

#include "engine/ui/NodeSpec.h"

// The game's skeletons, for views: `PackArt().Into(ui.skeletonGraphic)`. Each has its own size and keeps its shape when
// given a `Width`; its light spills beyond its rectangle. content/skeletons/README.md lists skins and animations.

namespace qv {

/// Seconds into `FeatureUnlockArt` at which its lock bursts and leaves the middle to the feature's icon.
inline constexpr float kFeatureUnlockBurst = 0.8f;

/// A card's picture on its rarity's backdrop, and the frame to lay over it; 300 by 400. Each carries a
/// `SkeletonChangeSkin` and a `PlayAnimationSkeleton`. A reveal shows nothing for 0.3 s, while the screen raises a
/// face-down cover to this place, then turns the card over. Keep both active, so that they turn together.
NodeSpec CardPictureArt();
NodeSpec CardFrameArt();

/// 540 by 720. It is cut open 260 units above its middle.
NodeSpec PackArt();
/// To lay under `PackArt`, with the same rectangle, skins and animations.
NodeSpec PackShadowArt();

/// 800 square. It plays by itself, on real time, behind an icon of up to 320 units.
NodeSpec FeatureUnlockArt();

/// 560 by 440.
NodeSpec LeagueMedalArt();

/// 640 by 560: a hand that plays a note, with the animations "Hold" and "Swipe". On real time.
NodeSpec GuideArt();

}  // namespace qv
