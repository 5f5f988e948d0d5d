#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qv {
class Particles;
}

namespace qv::Tessaline {

/// Plays and stops an effect's particles.
class NoteEffect : public Component {
 public:
  /// With a target, it moves there first.
  void StartEffect(const Node* target = nullptr);
  void StopEffect();

  void Awake() override;

  /// It is a group of the effects below it.
  bool hasNestedEffect = false;
  bool inUse = false;

 private:
  void OnParticlesStopped();
  void SeeIfEffectStillAlive();

  std::vector<Ref<NoteEffect>> nestedEffects;
  std::vector<Ref<Particles>> particleSys;
  Ref<NoteEffect> effectParent;
};

/// Shows a lane's hit effects from the general pools, to which they hand themselves back.
class TapEffectPool : public Component {
 public:
  NoteEffect* GetUnUsedEffect();
  NoteEffect* EmitEffects(const Node* target);
  void ShowVFXEndNote(Vec3 position);

  void Awake() override;

  /// Templates, by path.
  std::string goVFXTapPrefab;
  std::string goVFXEndNotePrefab;

 private:
  Node* Spawn(const std::string& prefab);

  Ref<Node> effectsParent;
};

}  // namespace qv::Tessaline
