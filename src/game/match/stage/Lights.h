#pragma once

#include <string_view>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace qv::stage {

/// An upright sprite that adds light, on a new child.
SpriteRenderer& AddLight(Node& parent, std::string_view sprite, Vec3 position, Vec2 size, Color color);
/// The same lying on the floor at `position`.
SpriteRenderer& AddFloorLight(Node& parent, std::string_view sprite, Vec3 position, Vec2 size, Color color);
/// A beam that starts at `position` and points down, turned by `degrees`.
SpriteRenderer& AddBeam(Node& parent, Vec3 position, float degrees, Vec2 size, Color color);

/// Turns its node about z.
class Turning : public Component {
 public:
  explicit Turning(float degreesPerSecond) : degreesPerSecond_(degreesPerSecond) {}
  void Update() override;

 private:
  float degreesPerSecond_;
};

/// The count that the lights move to. It runs on by itself between songs.
class Metronome : public Component {
 public:
  float beatsPerMinute = 80;
  double beat = 0;

  void Update() override;
};

/// Flashes its node's light on the beats of the `Metronome` above it, and swings it to and fro.
class BeatLight : public Component {
 public:
  /// The beats from one flash to the next, and by how many it is late.
  float period = 1;
  float offset = 0;
  /// The share of its brightness that it keeps between flashes.
  float restingShare = 0.5f;
  float swingDegrees = 0;

  void Start() override;
  void LateUpdate() override;

 private:
  Ref<Metronome> metronome_;
  Ref<SpriteRenderer> light_;
  float alpha_ = 1;
  Quat rotation_{1, 0, 0, 0};
};

}  // namespace qv::stage
