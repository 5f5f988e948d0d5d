#include "engine/ui/UIParticles.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace qv {

void UIParticles::Draw(DrawList& list, const Rect&, Shade shade) const {
  emitter.Draw(list, color.WithAlpha(color.a * shade.alpha));
}

void UIParticles::OnEnable() {
  if (playOnEnable) Play();
}

void UIParticles::OnDisable() { emitter.Clear(); }

void UIParticles::LateUpdate() {
  if (!IsPlaying()) return;
  if (attractor) emitter.attractionPoint = GetNode()->ToLocal(attractor->Position());
  if (emitter.Advance(useRealTime ? Time::RealDelta() : Time::Delta())) onFinished.Invoke();
}

}  // namespace qv
