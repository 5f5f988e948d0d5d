#pragma once

#include <memory>
#include <vector>

#include "engine/motion/Timeline.h"
#include "engine/scene/Component.h"

namespace qv {

class PlayableDirector;

/// On each cutscene object, beside its director: fits the timeline to the match whenever the object is shown, and takes
/// out what it added when the object is hidden.
class GetPlayerToTimeline : public Component {
 public:
  using Nodes = std::vector<Ref<Node>>;

  /// Its dancer is given a dance by chance.
  static constexpr const char* kCharacterTrack = "Character_Anim";
  /// Its dancer keeps the timeline's own moves.
  static constexpr const char* kLeadTrack = "LeadCharacter_Anim";
  static constexpr const char* kMusicTrack = "BackgroundMusic";
  static constexpr const char* kCutsceneShadow = "Shadow_Cutscene";

  void OnEnable() override;
  void OnDisable() override;
  void OnQuit() override { DestroyAnimationClipSpanwned(); }

  /// Of the timeline, in seconds.
  double Duration() const { return timeline->duration; }
  /// Shows the timeline's last moment.
  void JumpToEnd();
  float GetTimeShowShadowAndSkill() const { return timeTurnOnShadowAndSkill; }

  /// The places whose dancers take the character tracks, in this order.
  Nodes listPlayerParentPvP, listPlayerParentPvE;
  std::vector<AnimationClipPtr> listAnim;
  Nodes listPlayerChild;
  Ref<PlayableDirector> playableDirector;
  /// The director's.
  std::shared_ptr<TimelineAsset> timeline;
  std::vector<int> numberUsed;
  float timeStartClip = 0;
  float timeDurationClip = 0;
  std::vector<std::shared_ptr<const AudioClip>> backgroundMusic;
  double startAudio = 0;
  double durationAudioClip = 0;
  bool checkTurnOnShadow = false;
  float timeTurnOnShadowAndSkill = 0;
  bool checkTurnOffSkill = false;
  /// The first is a solo match's, the other two a battle's.
  Nodes lsShadowCutsceneTeam_1, lsShadowCutsceneTeam_2, lsShadowCutsceneTeam_3;

 private:
  void AddBackGroundMusic();
  void GetChildPlayer(const Nodes& parents);
  void AddAnimToAnimationTrack(TimelineTrack& track);
  void TurnOffSkill();
  Routine TurnOnShadow();
  void RestoreShadows();
  void TurnOnShadowCutscene();
  void TurnOffShadowCutscene();
  void DestroyAnimationClipSpanwned();
  void DeleteBackgroundMusic();
};

}  // namespace qv
