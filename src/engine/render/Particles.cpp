/*
 * Steps one emitter per frame and turns its live particles into camera-facing quads. The node's
 * matrix is applied once: LateUpdate hands it to the emitter as its origin when `worldSpace` is
 * set, otherwise Draw applies it to each centre.
 */
#include "engine/render/Particles.h"

#include "engine/render/WorldList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace qv {

void Particles::Play() {
  for (Particles* effect : GetNode()->GetAllInChildren<Particles>()) effect->emitter.Play();
}

void Particles::Stop() {
  for (Particles* effect : GetNode()->GetAllInChildren<Particles>()) effect->emitter.Stop();
}

void Particles::OnEnable() {
  if (playOnEnable) emitter.Play();
}

void Particles::OnDisable() { emitter.Clear(); }

void Particles::LateUpdate() {
  if (!emitter.IsPlaying()) return;
  emitter.origin = worldSpace ? GetNode()->WorldMatrix() : Mat4{1};
  if (emitter.Advance(useRealTime ? Time::RealDelta() : Time::Delta())) onFinished.Invoke();
}

void Particles::Draw(WorldList& list) const {
  if (emitter.Count() == 0) return;
  const Mat4 space = worldSpace ? Mat4{1} : GetNode()->WorldMatrix();
  // The length of the x axis serves for both directions, so a node scaled by (2, 3, 1) doubles a
  // quad's width and height. In world space it is 1.
  const float scale = glm::length(space[0]);
  list.BeginQuads(emitter.settings.picture, emitter.settings.additive, GetNode()->Position());
  for (int index = 0; index < emitter.Count(); ++index) {
    const ParticleQuad quad = emitter.QuadOf(index);
    list.AddQuad({.origin = space * Vec4{quad.center, 1},
                  .right = list.Right() * scale,
                  .up = list.Up() * scale,
                  .corners = quad.Corners(),
                  .color = quad.color * color});
  }
}

}  // namespace qv
