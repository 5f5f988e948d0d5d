#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/framework/SceneName.h"

namespace qv {

class GameSave;
class Image;
class Label;
class NodeSpec;

/// The screen that the game opens with. It drives the whole start-up, and stays over the first real scene until all is
/// ready.
class LoadingScene : public Component {
 public:
  void Awake() override;
  void Start() override;

  /// Whether start-up is still under way.
  static bool IsShowing();
  /// Readies a new player's first lesson, as a first launch starts it; the scene to load then.
  static std::string ChooseFirstLesson(GameSave& save);
  /// Until start-up is over: what opens under this screen waits for it to show itself.
  static Wait Gone();

  /// For a player who has played a match.
  std::string sceneNameToLoad = SceneName::kMenu;
  /// A chart that a tester asked for at launch, played solo in place of the menu (as the lesson, for a new save); 0 for
  /// none.
  static inline int chartToPlay = 0;
  /// In seconds, as is the length of one dot step.
  float timeLoading = 8;
  float deltaTime = 0.5f;
  std::vector<Ref<Image>> lsProgressBars;
  std::vector<Ref<Label>> lsTxtLoadings;
  /// Grow beside `lsTxtLoadings`.
  std::vector<Ref<Label>> lsTxtLoadingDots;
  std::vector<Ref<Node>> lsBGSpecials;
  Ref<Node> goBgDefault;
  /// Shown on tester devices.
  Ref<Node> goDebug;

 private:
  Routine Run();
  void ShowBackground();
  void FillBars();
  std::string ChooseScene() const;
  Routine CountDownWithDots();
  void CheckTester();
  Routine PrepareTutorialSong();
};

NodeSpec LoadingSceneView(LoadingScene& ui);

/// The finished tutorial groups without the one that belongs to that play count, so that it is shown again.
std::string WithoutCurrentOnboarding(std::string_view finishedGroups, int countPlayGame);

}  // namespace qv
