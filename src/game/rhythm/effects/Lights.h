#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qv {
class SpriteRenderer;
}

namespace qv::Tessaline {

class SongManager;

/// How a sprite grows, travels and fades in one short life.
struct FlareSettings {
  float seconds = 0.3f;
  float delay = 0;
  float fromScale = 1;
  float toScale = 1;
  Vec3 travel{0};
  /// Degrees about its own z.
  float turn = 0;
  /// It fades in as well as out.
  bool swells = false;
};

/// Plays its node's sprite through one life each time it is enabled.
class Flare : public Component {
 public:
  /// Takes the sprite's place and colour as those of the life's start.
  Flare(SpriteRenderer& sprite, const FlareSettings& settings);

  void OnEnable() override;
  void Update() override;

 private:
  void Show();

  Ref<SpriteRenderer> sprite_;
  FlareSettings settings_;
  Vec3 home_;
  Quat homeRotation_;
  float alpha_;
  float age_ = 0;
};

/// Makes its node's sprite flash on every beat of the song that plays above it.
class BeatLight : public Component {
 public:
  /// The sprite's alpha is that on the beat; `rest` is the share of it that stays between beats.
  BeatLight(SpriteRenderer& sprite, float rest, bool takesThemeColor);

  void Awake() override;
  void LateUpdate() override;

 private:
  Ref<SpriteRenderer> sprite_;
  Ref<SongManager> song_;
  Color color_;
  float rest_;
  bool takesThemeColor_;
};

/// Lights its node's sprite while a lane is pressed, and lets it die away afterwards.
class PressLight : public Component {
 public:
  explicit PressLight(SpriteRenderer& sprite);

  void Press();
  void Release();

 private:
  Ref<SpriteRenderer> sprite_;
  float alpha_;
};

}  // namespace qv::Tessaline
