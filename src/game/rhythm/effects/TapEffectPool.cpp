/*
 * Takes hit effects from the general pools and plays their particles. A NoteEffect is either a
 * single effect with its own particles or a group that plays those of its whole subtree; single
 * effects report their end to the group directly above, which stays in use until the last has
 * finished.
 */
#include "game/rhythm/effects/TapEffectPool.h"

#include "engine/render/Particles.h"
#include "game/framework/pools/PoolManager.h"

namespace qv::Tessaline {

void NoteEffect::Awake() {
  Particles* own = GetNode()->Get<Particles>();
  if (own) own->onFinished.AddListener({this, &NoteEffect::OnParticlesStopped});
  if (hasNestedEffect) {
    for (Particles* particles : GetNode()->GetAllInChildren<Particles>()) particleSys.emplace_back(particles);
    for (NoteEffect* nested : GetNode()->GetAllInChildren<NoteEffect>()) {
      // The search also returns this effect, which must not count as nested in itself.
      if (nested != this) nestedEffects.emplace_back(nested);
    }
  } else if (own) {
    particleSys.emplace_back(own);
  }
  effectParent = GetNode()->Parent()->Get<NoteEffect>();
}

void NoteEffect::StartEffect(const Node* target) {
  if (target) {
    GetNode()->SetPosition(target->Position());
    GetNode()->SetRotation(target->Rotation());
  }
  inUse = true;
  // The group plays the nested particles directly, without their StartEffect, so it marks them
  // here. Otherwise the first to finish would find no other in use and free the group too early.
  for (NoteEffect* nested : nestedEffects) nested->inUse = true;
  for (Particles* particles : particleSys) particles->emitter.Play();
}

void NoteEffect::StopEffect() {
  // The effect stays in use until its particles report that they have finished.
  for (Particles* particles : particleSys) particles->emitter.Stop();
}

void NoteEffect::OnParticlesStopped() {
  inUse = false;
  if (!hasNestedEffect && effectParent) effectParent->SeeIfEffectStillAlive();
}

void NoteEffect::SeeIfEffectStillAlive() {
  if (hasNestedEffect) inUse = std::ranges::any_of(nestedEffects, [](const NoteEffect* one) { return one->inUse; });
}

void TapEffectPool::Awake() { effectsParent = GetNode()->AddChild("Effects"); }

Node* TapEffectPool::Spawn(const std::string& prefab) {
  return PoolManager::Instance()->SpawnObject(prefab, {}, {1, 0, 0, 0}, effectsParent, false);
}

NoteEffect* TapEffectPool::GetUnUsedEffect() { return Spawn(goVFXTapPrefab)->Get<NoteEffect>(); }

NoteEffect* TapEffectPool::EmitEffects(const Node* target) {
  NoteEffect* effect = GetUnUsedEffect();
  // The effect is already spawned at this point; this moves it onto the target and starts the
  // spray.
  effect->StartEffect(target);
  return effect;
}

void TapEffectPool::ShowVFXEndNote(Vec3 position) { Spawn(goVFXEndNotePrefab)->SetPosition(position); }

}  // namespace qv::Tessaline
