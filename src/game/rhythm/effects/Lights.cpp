/*
 * Animates the brightness of sprites in three ways: through one timed life, in step with the
 * song's beat, or with the press of a lane. Each component remembers the sprite's alpha at
 * construction as full strength, so colour must be set before the component is added.
 */
#include "game/rhythm/effects/Lights.h"

#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/rhythm/lanes/TrackManager.h"
#include "game/rhythm/playback/SongManager.h"

namespace qv::Tessaline {
namespace {

constexpr float kAfterglowSeconds = 0.18f;

}  // namespace

Flare::Flare(SpriteRenderer& sprite, const FlareSettings& settings)
    : sprite_(&sprite),
      settings_(settings),
      home_(sprite.GetNode()->LocalPosition()),
      homeRotation_(sprite.GetNode()->LocalRotation()),
      alpha_(sprite.color.a) {}

void Flare::OnEnable() {
  // A negative age serves as the delay: with 0.14 s the sprite stays hidden until the age has
  // climbed from -0.14 to 0.
  age_ = -settings_.delay;
  Show();
}

void Flare::Update() {
  // The update that crosses the end still calls Show, which hides the sprite; later ones stop
  // here.
  if (age_ >= settings_.seconds) return;
  age_ += Time::Delta();
  Show();
}

void Flare::Show() {
  const float t = Clamp01(age_ / settings_.seconds);
  const float way = Eased(settings_.swells ? Ease::InOutSine : Ease::OutCubic, t);
  sprite_->SetEnabled(age_ >= 0 && t < 1);
  // A swelling flare peaks halfway, where the sine is 1; any other starts at full strength and
  // only fades.
  sprite_->color.a = alpha_ * (settings_.swells ? std::sin(kPi * t) : 1 - Eased(Ease::OutSine, t));
  GetNode()->SetLocalScale(Lerp(settings_.fromScale, settings_.toScale, way));
  GetNode()->SetLocalPosition(home_ + settings_.travel * way);
  GetNode()->SetLocalRotation(homeRotation_ * Euler({0, 0, settings_.turn * way}));
}

BeatLight::BeatLight(SpriteRenderer& sprite, float rest, bool takesThemeColor)
    : sprite_(&sprite), color_(sprite.color), rest_(rest), takesThemeColor_(takesThemeColor) {}

// LateUpdate uses the song unchecked, so the node must sit below a SongManager.
void BeatLight::Awake() { song_ = GetNode()->GetInParent<SongManager>(); }

void BeatLight::LateUpdate() {
  const bool isRunning = song_->songHasStarted && song_->songPosition > 0;
  // This is the share of the current beat that has passed: 1.25 s at 0.5 s a beat is 2.5 beats,
  // hence 0.5. Before the song runs it is 1, which holds the light at rest.
  const float sinceBeat = isRunning ? Repeat(song_->trackManager->placedAt / song_->secPerBeat, 1) : 1;
  const bool hasTheme = takesThemeColor_ && !song_->lsNoteColors.empty();
  const Color color = hasTheme ? song_->currentNodeColor.colorNode : color_;
  sprite_->color = color.WithAlpha(color_.a * Lerp(1.f, rest_, Eased(Ease::OutQuad, sinceBeat)));
}

PressLight::PressLight(SpriteRenderer& sprite) : sprite_(&sprite), alpha_(sprite.color.a) { sprite.SetEnabled(false); }

void PressLight::Press() {
  // A fade left over from the last release would otherwise go on dimming the sprite and switch it
  // off during the press.
  KillTweens(this);
  sprite_->color.a = alpha_;
  sprite_->SetEnabled(true);
}

void PressLight::Release() {
  KillTweens(this);
  TweenValue(this, sprite_->color.a, 0, kAfterglowSeconds, [this](float alpha) {
    sprite_->color.a = alpha;
    if (alpha == 0) sprite_->SetEnabled(false);
  });
}

}  // namespace qv::Tessaline
