#pragma once

#include <string>

#include "game/match/pause/PlayOptions.h"

namespace qv {

class Label;

/// The match's pause popup. A battle plays on behind it.
class UIPause : public PlayOptions {
 public:
  void OnSetUp(const UIParamRef& param) override;

  void OnResumeClicked();
  void OnQuitClicked() { ShowPanel(goYouSure); }
  // The answers to "are you sure".
  void OnNoClicked() { ShowPanel(goPause); }
  void OnOKClicked();

  Ref<Node> goPause, goYouSure, goResume;
  Ref<Label> txtCountdown;
  /// What leaving costs, which depends on the mode.
  Ref<Label> txtLeaving;
  int seconds = 3;
  bool enabledLastWord = true;
  std::string lastWord = "Go!";

 private:
  void ShowPanel(const Node* shown);
  Routine CountDownCoroutine();
  Routine ShowStep(std::string text);
};

NodeSpec PauseView(UIPause& ui);

}  // namespace qv
