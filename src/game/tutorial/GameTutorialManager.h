#pragma once

#include <string_view>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/tutorial/TutorialGroup.h"

namespace qv {

class TutorialHandler;
class TutorialManager;

/// Runs the steps of a tutorial group one after another, and keeps other touches away meanwhile. Each scene has its
/// own, on its tutorial layer.
class GameTutorialManager : public SingletonMono<GameTutorialManager> {
 public:
  /// While what a step points at lies under a popup, the layer is out of sight and lets touches through to the popup;
  /// it comes back as the popup closes.
  void LateUpdate() override;

  /// Does nothing for a finished group, or while another group's first step shows.
  void ShowTutorialByID(int id);
  /// Points the group's first step at the target and shows the group.
  void ShowTutorialOn(int id, Node* target);
  bool CheckCanShowTutorial(int id);

  /// Null, with an error in the log, when there is no such step.
  TutorialStep* GetTutorialInGroup(int idGroup, int indexStep);
  void SetTargetTutorialInGroup(Node* target, int idGroup, int indexStep);
  /// Null when there is no such overlay.
  TutorialHandler* GetTutorialHandler(std::string_view name) const;
  /// The copy of its target that a step's overlay presents; null while there is none.
  Node* GetClone(int idGroup, int indexStep) const;
  /// Of the step shown last.
  Node* GetTargetTutorial() const;
  int IndexTutorial() const { return indexTutorial; }

  void ShowHandTutorial();
  void EnableDisableTouch(bool on);

  Ref<TutorialManager> tutorialManager;
  /// Never resized once the scene is built, as overlays point at its steps.
  std::vector<TutorialGroup> tutorialGroups;
  Ref<Node> goDisableTouch;
  /// From the start of a group until its first step has ended.
  bool isShowTutorial = false;

 private:
  struct Run;

  TutorialGroup* FindGroup(int id);
  Routine RunGroup(TutorialGroup* group);
  Routine RunSteps(TutorialGroup* group);
  bool SetUpStep(Run& run);
  bool SetUpSharedSteps(Run& run);
  void EndSharedStep(Run& run, TutorialStep& step, int references);

  TutorialStep* tutorialStep = nullptr;
  int indexTutorial = 0;
};

}  // namespace qv
