/*
 * Each show is a hidden group of white beams with a Flare, which replays its burst whenever the
 * group is made active. The start show hangs its beams from above, and the others send jets up
 * from the podium's front rim. A Flare scales the lights but leaves the group active when the
 * burst is over.
 */
#include "game/match/stage/LightShows.h"

#include <cmath>

#include "engine/motion/Ease.h"
#include "engine/scene/Time.h"
#include "game/match/stage/Lights.h"
#include "game/match/stage/StageLayout.h"

namespace qv::stage {
namespace {

constexpr float kShowSeconds = 0.5f;

/// Each time it is shown, its lights shoot out and then narrow to nothing.
class Flare : public Component {
 public:
  void OnEnable() override {
    shownAt_ = Time::Now();
    // Sets the scale at once, so that the lights are not seen at the one left from before.
    Update();
  }

  void Update() override {
    const float progress = static_cast<float>(Time::Now() - shownAt_) / kShowSeconds;
    const float length = Eased(Ease::OutExpo, progress);
    // Halfway through, the length is already about 0.97 and the width about 0.85; from there the
    // narrowing takes over.
    const float width = length * (1 - Eased(Ease::InCubic, progress));
    for (Node* light : GetNode()->Children()) light->SetLocalScale({width, length, 1});
  }

 private:
  double shownAt_ = 0;
};

/// Calls `add` for `count` places from -1 at the left to 1 at the right.
template <class Add>
Node* Show(Node& parent, const char* name, int count, Add add) {
  Node& show = *parent.AddChild(name);
  show.SetActive(false);
  show.Add<Flare>();
  // The count must be at least 2, as it is divided by count - 1; 5 gives -1, -0.5, 0, 0.5 and 1.
  for (int index = 0; index < count; ++index)
    add(show, static_cast<float>(2 * index) / static_cast<float>(count - 1) - 1);
  return &show;
}

void AddJet(Node& show, float across) {
  const float angle = across * Radians(75);
  const Vec3 onRim{std::sin(angle) * kPodiumRadii.x, 0, -std::cos(angle) * kPodiumRadii.y};
  // A beam points down at 0 degrees, so 180 sends it up, and the outermost jets lean 10 degrees
  // outwards.
  AddBeam(show, onRim, 180 - across * 10, {1.3f, 4.6f}, kWhite);
}

}  // namespace

Node* BuildStartShow(Node& parent) {
  return Show(parent, "StartSong", 5, [](Node& show, float across) {
    AddBeam(show, {across * 1.2f, 6, -1}, across * 20, {2.6f, 8.5f}, kWhite);
  });
}

Node* BuildStageEndShow(Node& parent) { return Show(parent, "EndStage", 6, AddJet); }

Node* BuildSongEndShow(Node& parent) { return Show(parent, "EndSong", 9, AddJet); }

Node* BuildSwipeShow(Node& parent) { return Show(parent, "Swipe", 2, AddJet); }

}  // namespace qv::stage
