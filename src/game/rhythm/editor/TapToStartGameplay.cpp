/*
 * Shows a pulsing ring on a lane until a finger holds it, then a still one. The observer events
 * for touches carry a lane number, and each hint compares it with its own; the result goes into
 * one animator flag, which moves the controller between its fading and held states.
 */
#include "game/rhythm/editor/TapToStartGameplay.h"

#include "engine/assets/Sprite.h"
#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/rhythm/lanes/LaneLayout.h"

namespace qv {
namespace {

/// Set while the hint waits to be held.
constexpr auto kWaitingFlag = "WhenHold";
constexpr auto kFadeState = "TapToStart_Fade";
constexpr auto kHeldState = "TapToStart_Held";

// The clip lasts 1 second, so the time serves directly as the blend: halfway, the fading ring is
// at scale 0.8 and alpha 0.5.
AnimationClipPtr RingClip(float fromScale, float toScale, float toAlpha) {
  const auto show = [=](Node& ring, float time) {
    ring.SetLocalScale(Lerp(fromScale, toScale, time));
    ring.Get<SpriteRenderer>()->color.a = Lerp(1.f, toAlpha, time);
  };
  return std::make_shared<AnimationClip>(AnimationClip{.length = 1, .loops = true, .script = show});
}

AnimatorControllerPtr HintController() {
  return std::make_shared<AnimatorController>(AnimatorController{
      .states = {{kFadeState, RingClip(0.4f, 1.2f, 0)}, {kHeldState, RingClip(1, 1, 1)}},
      .transitions = {{.from = kFadeState, .to = kHeldState, .flag = kWaitingFlag, .flagValue = false},
                      {.from = kHeldState, .to = kFadeState, .flag = kWaitingFlag}}});
}

}  // namespace

void TapToStartGameplay::Awake() {
  animator = GetNode()->Get<Animator>();
  animator->SetBool(kWaitingFlag, true);
  Listen(this, ObserverNameEvent::TAP_TO_START_DOWN, &TapToStartGameplay::OnTapToStartDown);
  Listen(this, ObserverNameEvent::TAP_TO_START_UP, &TapToStartGameplay::OnTapToStartUp);
  Listen(this, ObserverNameEvent::SHOW_TAP_TO_START, &TapToStartGameplay::OnShowTapToStart);
}

void TapToStartGameplay::OnTapToStartDown(int lane) {
  if (animator && lane == index) animator->SetBool(kWaitingFlag, false);
}

void TapToStartGameplay::OnTapToStartUp(int lane) {
  if (!animator) return;
  if (lane == index) {
    animator->SetBool(kWaitingFlag, true);
  } else {
    // A finger lifted from another lane replays the fade here. A ring that is still held has its
    // flag off, and the transition takes it back to the held state.
    animator->Play(kFadeState);
  }
}

Node* BuildTapToStartHint(Node& parent, int lane, Vec3 position) {
  Node& hint = *parent.AddChild("TapToStart");
  hint.SetActive(false);
  hint.SetPosition(position);
  hint.SetRotation(Euler({90, 0, 0}));
  SpriteRenderer& ring = *hint.Add<SpriteRenderer>(Sprite::Find("shockwave"), Vec2(Tessaline::lane::kWidth));
  ring.sortingOrder = Tessaline::lane::kIconOrder;
  ring.ignoresDepth = true;
  // The animator comes before the component whose Awake looks it up, and the lane is set after
  // that, so Awake must not read index.
  hint.Add<Animator>(HintController());
  hint.Add<TapToStartGameplay>()->index = lane;
  return &hint;
}

}  // namespace qv
