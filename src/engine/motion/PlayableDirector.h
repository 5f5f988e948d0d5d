#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/motion/Timeline.h"
#include "engine/scene/Component.h"

namespace qv {

/// Plays a timeline on game time, from its start whenever it is enabled, and stops at its end.
class PlayableDirector : public Component {
 public:
  /// It may be edited at any time; added tracks wait for `RebuildGraph`.
  std::shared_ptr<TimelineAsset> playableAsset = std::make_shared<TimelineAsset>();

  /// By the track's position. It takes effect at the next `RebuildGraph`, or when the director is enabled.
  void SetBinding(int track, Node* node) { bindings_[track] = node; }
  /// Lets go of what it drives, and takes up the present tracks and bindings.
  void RebuildGraph();
  /// Shows the present time.
  void Evaluate();

  double Duration() const { return playableAsset->duration; }
  double Time() const { return time_; }
  /// Clamped to the timeline. The jump shows at the next `Evaluate`.
  void SetTime(double time);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  /// What a track drives.
  struct Output {
    Ref<Node> node;
    AudioPlayer player;
    bool isSounding = false;
  };

  void Animate(const Output& output, const TimelineClip* clip) const;
  void Sound(Output& output, const TimelineClip* clip) const;
  void LetGo();

  std::map<int, Ref<Node>> bindings_;
  std::vector<Output> outputs_;
  double time_ = 0;
};

}  // namespace qv
