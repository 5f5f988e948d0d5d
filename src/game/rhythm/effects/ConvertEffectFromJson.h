#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/chart/SongJsonData.h"
#include "game/data/tables/ConfigAnimationGameplay.h"

namespace qv {

namespace Tessaline {
class MatchHost;
}

/// Marks a beat animation's template.
class AnimationBeat : public Component {
 public:
  /// It belongs in the interface rather than the world.
  bool isUI = false;
};

/// Plays the beat animations that decorate a song's moments, and the effects of its special notes. It keeps what it has
/// made for reuse.
class ConvertEffectFromJson : public Component {
 public:
  /// Both take the name of the song's clip.
  void OnConvertOnConvertJsonJson(std::string_view name);
  void GetTemplateAnimationBeat(std::string_view name);

  void PlayAnimationNote(ActionAnimationBeat actionAnmationBeat);
  void DisableBeatAnimation(ActionAnimationBeat actionAnimationBeat);
  /// Both show an idle object of that name, or a new one; null when no template has the name. The second makes it in
  /// the interface whatever its kind.
  Node* CheckAndUseAnimationNote(const std::string& name);
  Node* CheckAndUseVFX(const std::string& name);
  /// An object of that name that is showing, or null.
  Node* CheckVFXAvailable(std::string_view name) const;
  void DisableAnimatonByListID(const std::vector<std::string>& lsIdAnimations);
  void ClearAllBeatAnimation();

  void CheckAndUseEndNoteVFX(const Node& transNote);
  void CheckAndUseHoldNoteVFX(const Node& transNote);
  void ShowCoinNoteVFX(const Node& transNote);
  void DisableHoldNoteVFX();

  Ref<Tessaline::MatchHost> match;
  /// The name of the effect data for a song that has none.
  std::string textJson;
  std::vector<EffectData> lsEffectDatas;
  /// Templates, by path. A beat animation is named after the end of its path.
  std::vector<std::string> lsGoPrefabVFXes;
  std::string goPrefabVFXEndNote;
  std::string goPrefabVFXHoldNote;
  std::string goPrefabVFXCoinNOte;
  std::vector<Ref<Node>> lsGoCreateVFXes;
  const TemplateAnimationBeat* templateAnimationBeat = nullptr;
  Ref<Node> transAnimGameObject;
  /// Unless set, the in-match screen manager's.
  Ref<Node> transAnimUI;

 private:
  Routine PlaySteps(std::vector<std::string> steps);
  Node* FindMade(std::string_view name, bool isActive) const;
  Node* Show(const std::string& name, bool isAlwaysUI);
  Node* ShowOverNote(const std::string& prefab, const Node& note);

  std::vector<Ref<Node>> holdEffects_;
};

}  // namespace qv
