#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace qv {

class Node;

/// The ids of the tutorial groups. The save keeps them, so they never change.
struct TutorialId {
  static constexpr int kOnlineBonus = 3;
  static constexpr int kSolo = 100;
  static constexpr int kSongTab = 101;
  static constexpr int kFirstPack = 102;
  static constexpr int kFirstBattle = 103;
  static constexpr int kArena = 104;
  static constexpr int kSeason = 105;
  static constexpr int kLeague = 106;
  static constexpr int kUpgradeCard = 107;
};

/// One overlay of a group. Screens point it at their own controls, and listen to it, before it shows.
struct TutorialStep {
  /// Each drops the earlier listeners. One that must outlive its screen is owned by the `GameTutorialManager`.
  void OnlyOnBegin(Action listener);
  void OnlyOnEnd(Action listener);

  std::string tutorialName = {};
  Ref<Node> transTargetTutorial = {};
  std::string txtContent = {};
  /// The target is part of the interface: the overlay presents a clone of it.
  bool isUITutorial = true;
  bool PauseTime = false;
  bool isShowBG = true;
  bool isShowText = true;
  bool isShowHand = true;
  /// At the end, the target returns to the parent that it had at set-up.
  bool backParentTransform = false;
  /// Seconds from set-up to the start.
  float DelayShowTutorial = 0;
  /// The target is cloned at the start instead of at set-up.
  bool isDelayCreateTutorial = false;
  bool isFullScreenClicked = false;
  /// Of the clickable area, for a target outside the interface.
  Vec2 sizeDelta{0, 0};
  int FontSize = 44;
  bool EnableTimer = false;
  /// In real seconds.
  float TimerPeriod = 0;
  Event<> OnBeginEvent = {};
  Event<> OnEndEvent = {};
  /// For each entry, one of the following steps is shown together with this one.
  std::vector<std::string> ReferencesTutorials = {};
  /// On the first step: the group is recorded as done without being shown.
  bool isSkip = false;
  /// On the first step: the group may run although its id differs from the save's step counter.
  bool forceShow = false;
};

struct TutorialGroup {
  int id = 0;
  /// It runs even when it is recorded as done.
  bool isLoopTutorial = false;
  std::vector<TutorialStep> tutorialSteps;
};

/// The name of a step's overlay: "107-3".
std::string TutorialOverlayName(int idGroup, int indexStep);

/// Whether the save lists the group as finished.
bool IsTutorialDone(int idGroup);

}  // namespace qv
