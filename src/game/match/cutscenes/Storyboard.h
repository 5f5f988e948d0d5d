#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/motion/Timeline.h"
#include "engine/scene/Node.h"

namespace qv {

class GameController;
class GetPlayerToTimeline;
class NodeSpec;
class PlayableDirector;

/// Seconds into a cutscene.
struct Span {
  double start;
  double end;
};

/// Where the camera stands. Lengths are from the shot's subject, and in its scale.
struct Framing {
  Vec3 focus;
  /// The picture is about six tenths of it wide.
  float distance;
  /// Degrees: looking down, looking to the right, and leaning.
  Vec3 angles{0, 0, 0};
};

/// A move of the cast's book, such as "win".
struct Act {
  Span span;
  std::string_view move;
};

/// What a team does. Without acts of their own, those behind the leader dance as chance has it.
struct TeamActs {
  std::vector<Act> leader;
  std::vector<Act> others = {};
};

/// Writes one cutscene for this match: its object, hidden, with a timeline, a camera and a layer of captions.
class Storyboard {
 public:
  /// Four bars of music, with the last chord on `kLastChord`.
  static constexpr double kSeconds = 8;
  static constexpr double kLastChord = 7;
  static constexpr Span kThroughout{0, kSeconds};

  Storyboard(GameController& match, std::string name, std::string_view music);

  Node* Root() const { return root_; }
  GetPlayerToTimeline& Fitting() const { return *fitting_; }
  /// The places of the player's leader and of the rival's.
  Node* Leader() const;
  Node* Rival() const;

  /// Only a battle has rivals.
  void Cast(const TeamActs& team, const TeamActs& rivals = {});
  /// A null subject is the middle of the stage.
  void Shot(Span span, Node* subject, Framing from, Framing to, Ease ease = Ease::InOutSine);
  /// A node for things that are on stage for that long.
  Node& Props(Span span);
  void Caption(Span span, const NodeSpec& caption);
  /// Shows a node of the scene for that long.
  void Show(Span span, Node& node);

 private:
  int AddTrack(TimelineTrack track, Node* binding);
  void AddRole(const TeamActs& acts, bool isLeader);
  void AddCamera();
  void AddCaptionLayer();

  GameController& match_;
  Node* root_;
  PlayableDirector* director_;
  GetPlayerToTimeline* fitting_;
  Node* captions_ = nullptr;
  int cameraTrack_ = 0;
};

}  // namespace qv
