#pragma once

#include "engine/core/Callback.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/WorldRenderer.h"

namespace qv {

/// A particle effect in the world. Its particles face the camera.
class Particles : public WorldRenderer {
 public:
  Particles() = default;
  explicit Particles(ParticleSettings settings) { emitter.settings = std::move(settings); }

  ParticleEmitter emitter;
  bool playOnEnable = true;
  /// Particles stay where they were emitted, as a trail does, instead of moving with the node.
  bool worldSpace = false;
  bool useRealTime = false;
  /// Multiplies every particle's colour.
  Color color = kWhite;
  /// Nothing is left to emit and the last particle is gone.
  Event<> onFinished;

  /// These two also act on every effect under the node.
  void Play();
  void Stop();
  bool IsPlaying() const { return emitter.IsPlaying(); }

  void Draw(WorldList& list) const override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
};

}  // namespace qv
