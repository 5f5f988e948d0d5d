#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/Singleton.h"

namespace qv {

class TutorialHandler;

struct TutorialHandlerWithName {
  std::string name;
  Ref<TutorialHandler> handler;
};

struct TutorialAwaitingAction {
  std::string AwaitingAction;
  Ref<TutorialHandler> handler;
};

/// A scene's tutorial overlays, by name.
class TutorialManager : public SingletonMono<TutorialManager> {
 public:
  using Handlers = std::map<std::string, Ref<TutorialHandler>, std::less<>>;

  /// The overlays of steps that show together: "TutorialName", "TutorialName1" and so on.
  static std::string SharedName(int index);

  void Awake() override;

  // These do nothing for an unknown name.
  void ShowTutorial(std::string_view name);
  void HideTutorial(std::string_view name);
  void CancelTutorial(std::string_view name);
  void CancelAllTutorials();
  void DeactivateTutorialHandlers();

  TutorialHandler* FindHandler(std::string_view name) const;
  const Handlers& GetTutorialHandlers() const { return tutorialHandlers; }
  /// Registers every overlay below it anew, under the name of its node.
  void FindTutorialHandlersInChildren();
  /// Adds a copy of the first overlay under the next free shared name.
  void DuplicateTutorialHanders();

  void AddAwaitingActionForTutorial(TutorialHandler* overlay, const std::string& action);
  /// Ends the overlays that wait for it.
  void BroadcastTutorialAction(std::string_view action);

  void EnableTutorialManager() { isEnabled = true; }
  void DisableTutorialManager();
  bool IsTutorialManagerEnabled() const { return isEnabled; }

  std::vector<TutorialHandlerWithName> tutorialHandlerEntries;

 private:
  void RebuildMap();

  Handlers tutorialHandlers;
  std::vector<TutorialAwaitingAction> TutorialsAwaitingAction;
  bool isEnabled = true;
};

}  // namespace qv
