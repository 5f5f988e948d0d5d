#pragma once

#include <string>
#include <vector>

#include "game/framework/screens/BaseUI.h"
#include "game/rhythm/scoring/StatsSystem.h"

namespace qv {

class Button;
class ComboCounter;
class Countdown;
class HitFeedback;
class Label;
class MedalBar;
class NodeSpec;
class SkillBanner;
class StageBanner;
class StreakBadge;
class StreakBanner;
class TeamPanel;

/// The match's heads-up display. UIGameplay.cpp leads from the set-up to the song's start; UIGameplayScores.cpp shows
/// the play.
class UIGameplay : public BaseUI {
 public:
  /// Null unless a match shows it.
  static UIGameplay* Visible();

  void Awake() override;
  void OnEnable() override;
  void OnFocus(bool hasFocus) override;
  void OnSetUp(const UIParamRef& param) override;

  void EnbableButtonPause(bool isEnable);
  /// Showing it also restores the volume, which fast-forwarding mutes.
  void EnableUIGameplay(bool isEnable);
  void EnableCutscene(bool isEnable);

  /// Both open the guide when one is due, and otherwise start the countdown.
  void StartPVPGame();
  void ShowTapToStartPVE();
  Routine ShowCutscenePVP();
  Routine ShowCutscenePVE();
  /// Starts the song. Run it on the HUD: `hud->StartRoutine(hud->CountdownStartGame())`.
  Routine CountdownStartGame();

  void OnSkipClick();
  void OnFastForwardCutscene();
  void OnPauseClicked();
  void OnSettingIngameClicked();

  /// The watchdog that ends a battle whose connection stays lost.
  void StartChecking();
  void StopChecking() { checkRoutine.Stop(); }
  static bool HasInternet();
  void EnableNoInternet(bool isEnable);

  /// `progress` is of the whole bar, and `level` counts from 1.
  void UpdateProgressStreak(float progress, int level);
  void UpdateProgressStreakTeamB(float progress, int level);
  void UpdateScore(const std::string& score);
  void UpdateScoreTeamB(const std::string& score);
  void UpdateStage(const std::string& text);
  void ShowSkillPVE(const std::string& idCard, const std::string& nameSkill, const std::string& skillID, int rarity);
  void ShowSkillTeamA(const std::string& idCard, const std::string& nameSkill, const std::string& skillID, int rarity);
  void ShowSkillTeamB(const std::string& idCard, const std::string& nameSkill, const std::string& skillID, int rarity);
  void ResetCountCombo();
  void CheatWinS();

  /// The medals won, from 0 to 4: solo, by team A and by team B.
  int GetIndexRank() const;
  int GetIndexRankPVP() const;
  int GetIndexRankTeamB() const;
  float GetFillAmountScore() const;

  bool isPVP = false;
  /// Seconds offline before the notice, and from there to the popup.
  float firstDelay = 5;
  float secondDelay = 5;

  Ref<Node> goGameplay, goPVE, goPVP, rectTopBar;
  Ref<Button> btnPause, btnPausePVE, btnSetting;
  Ref<MedalBar> soloScore;
  Ref<StreakBadge> soloStreak;
  Ref<SkillBanner> soloSkill;
  Ref<TeamPanel> teamA, teamB;
  Ref<SkillBanner> skillTeamA, skillTeamB;
  Ref<Countdown> countdown;
  Ref<HitFeedback> hitFeedback;
  Ref<ComboCounter> comboCounter;
  Ref<StageBanner> stageBanner;
  Ref<StreakBanner> streakBanner;
  Ref<Label> txtStage;
  Ref<Node> goNotifyAchievement;
  Ref<Label> txtAchievement;
  Ref<Node> goNoInternet, goBGNoInternet;
  Ref<Node> goCutscene, goBtnSkip, goBtnFastForward, goVfxSkip;
  std::vector<Ref<Node>> lsVFXSpecialSeasonals;

 private:
  void SetUpBattle();
  void SetUpSolo();
  void ShowPlayAtOnce();
  Routine PlayIntro(Ref<Node> cutscene);
  /// Whether one was due.
  bool ShowGuideIfDue();
  Routine CheckInternetRoutine();

  void UpdateHitLevelCallback(const Tessaline::StatsSystem::HitLevel& level);
  void UpdateNewStatusStage(const std::string& name);
  /// While the pause or the settings are open, and through the resume countdown.
  bool IsSongHeld() const;
  void CompleteAchievementCallback(const std::string& id);

  RoutineHandle cutsceneCoroutine;
  RoutineHandle checkRoutine;
  RoutineHandle achievementNotice_;
};

NodeSpec GameplayView(UIGameplay& ui);

}  // namespace qv
