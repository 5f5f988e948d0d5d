/*
 * Makes lights as additive sprites, each on a new child node, and animates them. Floor lights and
 * beams are plain lights with a turn added. A Metronome adds up beats from its tempo, and each
 * BeatLight turns that count into a flash and a swing around the alpha and rotation that it found
 * at Start.
 */
#include "game/match/stage/Lights.h"

#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/scene/Time.h"

namespace qv::stage {
namespace {

/// Keeps a light clear of the floor that it lies on.
constexpr float kFloorLift = 0.02f;
constexpr float kBeatsPerSwing = 8;

}  // namespace

SpriteRenderer& AddLight(Node& parent, std::string_view sprite, Vec3 position, Vec2 size, Color color) {
  Node& node = *parent.AddChild(std::string(sprite));
  node.SetLocalPosition(position);
  SpriteRenderer& light = *node.Add<SpriteRenderer>(Sprite::Find(sprite), size);
  light.color = color;
  light.additive = true;
  return light;
}

SpriteRenderer& AddFloorLight(Node& parent, std::string_view sprite, Vec3 position, Vec2 size, Color color) {
  SpriteRenderer& light = AddLight(parent, sprite, position + Vec3(0, kFloorLift, 0), size, color);
  light.GetNode()->SetLocalEuler({90, 0, 0});
  return light;
}

SpriteRenderer& AddBeam(Node& parent, Vec3 position, float degrees, Vec2 size, Color color) {
  SpriteRenderer& beam = AddLight(parent, "beam", position, size, color);
  // With the pivot on its top edge, the beam hangs from its position, and turning or scaling it
  // leaves that end in place.
  beam.pivot = {0.5f, 1};
  beam.GetNode()->SetLocalEuler({0, 0, degrees});
  return beam;
}

void Turning::Update() {
  GetNode()->SetLocalEuler({0, 0, static_cast<float>(std::fmod(Time::Now() * degreesPerSecond_, 360))});
}

void Metronome::Update() { beat += Time::Delta() * beatsPerMinute / 60; }

void BeatLight::Start() {
  metronome_ = GetNode()->GetInParent<Metronome>();
  light_ = GetNode()->Get<SpriteRenderer>();
  // The light must have its colour and rotation before Start, for alpha set later is overwritten.
  alpha_ = light_->color.a;
  rotation_ = GetNode()->LocalRotation();
}

void BeatLight::LateUpdate() {
  const float beat = static_cast<float>(metronome_->beat) - offset;
  // Runs from 1 on the flash down towards 0. With period 2 and offset 1, beat 3.5 gives 0.75,
  // squared 0.56, so a resting share of 0.5 leaves 0.78 of the alpha.
  const float fade = 1 - Repeat(beat, period) / period;
  light_->color.a = alpha_ * Lerp(restingShare, 1.f, fade * fade);
  if (swingDegrees == 0) return;
  GetNode()->SetLocalRotation(rotation_ * Euler({0, 0, swingDegrees * std::sin(2 * kPi * beat / kBeatsPerSwing)}));
}

}  // namespace qv::stage
