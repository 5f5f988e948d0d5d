#pragma once

#include "engine/core/Callback.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Graphic.h"

namespace qv {

/// A particle effect in the interface, emitted from its node's pivot.
class UIParticles : public Graphic {
 public:
  UIParticles() = default;
  explicit UIParticles(ParticleSettings settings) { emitter.settings = std::move(settings); }

  ParticleEmitter emitter;
  bool playOnEnable = true;
  bool useRealTime = false;
  /// When set, the particles fly to this node, even as it moves.
  Ref<Node> attractor;
  /// Nothing is left to emit and the last particle is gone.
  Event<> onFinished;

  void Play() { emitter.Play(); }
  void Stop() { emitter.Stop(); }
  bool IsPlaying() const { return emitter.IsPlaying(); }

  void Draw(DrawList& list, const Rect& rect, Shade shade) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
};

}  // namespace qv
