/*
 * Turns the events of a running match into what the HUD shows. Awake subscribes to hits, stages,
 * scores and achievements, and the handlers pass each on to the widget concerned, choosing between
 * the solo widgets and team A's by isPVP. That flag is set in OnSetUp, so scores and streaks are
 * routed correctly only after it. Hits also feed the saved achievements and quests, and the medal
 * getters read their results straight from the score bars.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigAchievementGame.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/match/conductor/GameController.h"
#include "game/match/hud/Banners.h"
#include "game/match/hud/HitFeedback.h"
#include "game/match/hud/MedalBar.h"
#include "game/match/hud/Panels.h"
#include "game/match/hud/UIGameplay.h"

namespace qv {
namespace {

constexpr float kStageBannerDelay = 0.75f;

// Adds one hit to three separate tallies in the save: the achievement, the daily quest and the
// seasonal quest.
void CountHit(AchievementGameIndex achievement, DailyQuestIndex daily, SeasonalQuestIndex seasonal) {
  GameSave& save = CurrentSave();
  save.SaveAchievementGame(achievement, 1, true, true);
  save.UpdateDailyQuest(daily, 1);
  save.UpdateSeasonalQuest(seasonal, 1);
}

// Showing and hiding belong to one routine, so stopping it midway leaves the notice visible until
// something else hides it.
Routine ShowAwhile(Ref<Node> notice, float realSeconds) {
  notice->SetActive(true);
  co_await RealSeconds(realSeconds);
  notice->SetActive(false);
}

}  // namespace

void UIGameplay::Awake() {
  Listen(this, ObserverNameEvent::UPDATE_HIT_LEVEL, &UIGameplay::UpdateHitLevelCallback);
  Listen(this, ObserverNameEvent::UPDATE_STAGE_GAMEPLAY, &UIGameplay::UpdateNewStatusStage);
  Listen(this, ObserverNameEvent::UPDATE_SCORE_GAMEPLAY, &UIGameplay::UpdateScore);
  Listen(this, ObserverNameEvent::UPDATE_SCORE_TEAM_B, &UIGameplay::UpdateScoreTeamB);
  Listen(this, ObserverNameEvent::COMPLETE_ACHIEVEMENT, &UIGameplay::CompleteAchievementCallback);
}

void UIGameplay::UpdateScore(const std::string& score) { (isPVP ? teamA->score : soloScore)->Show(score); }

// Scores for team B are dropped in a solo match, where its panel is hidden.
void UIGameplay::UpdateScoreTeamB(const std::string& score) {
  if (isPVP) teamB->score->Show(score);
}

void UIGameplay::UpdateHitLevelCallback(const Tessaline::StatsSystem::HitLevel& level) {
  Log::Info("Score: {}", level.name);
  const auto& levels = GameController::Instance()->Stats().levels;
  // The grade is the level's position in the list, so TrackComboIndex must keep the order of
  // Stats().levels: a name found at position 1 becomes the enumerator with value 1. A name that
  // isn't in the list yields the list's size.
  const auto grade = static_cast<TrackComboIndex>(
      std::ranges::find(levels, level.name, &Tessaline::StatsSystem::HitLevel::name) - levels.begin());
  if (grade == TrackComboIndex::Perfect) {
    CountHit(AchievementGameIndex::PerfectNotes, DailyQuestIndex::PerfectNotes, SeasonalQuestIndex::PerfectNotes);
  } else if (grade == TrackComboIndex::Great) {
    CountHit(AchievementGameIndex::GreateNotes, DailyQuestIndex::GreateNotes, SeasonalQuestIndex::GreateNotes);
  }
  // Shown for every grade, while only Perfect and Great count towards achievements and quests.
  hitFeedback->Show(grade);
}

void UIGameplay::ResetCountCombo() { hitFeedback->countCombo = 0; }

void UIGameplay::UpdateProgressStreak(float progress, int level) {
  // Levels count from 1, so a 0 is shown as level 1.
  level = std::max(level, 1);
  if (isPVP) {
    teamA->ShowStreak(progress, level);
  } else {
    soloStreak->Show(progress, level);
  }
  // Only the player's own streak is announced by the banner; team B's moves nothing but its panel.
  streakBanner->ShowLevel(level);
}

void UIGameplay::UpdateProgressStreakTeamB(float progress, int level) {
  teamB->ShowStreak(progress, std::max(level, 1));
}

void UIGameplay::UpdateNewStatusStage(const std::string& name) {
  // The name is captured by value because the caller's string may be gone when the delay of 0.75 s
  // ends. Whether the banner may show is decided at that moment too, so a pause opened during the
  // delay still suppresses it. The standing text is updated in either case.
  CallAfter(kStageBannerDelay, {this, [this, name] {
                                  // It would cross the numbers of the resume countdown, or a lesson's instruction.
                                  const bool isLesson =
                                      Manager()->FindUIVisible(UIIndex::UITutorialGameplay) != nullptr;
                                  if (!IsSongHeld() && !isLesson) stageBanner->Show(name);
                                  UpdateStage(name);
                                }});
}

void UIGameplay::UpdateStage(const std::string& text) { txtStage->SetText(text); }

void UIGameplay::ShowSkillPVE(const std::string& idCard, const std::string& nameSkill, const std::string& skillID,
                              int rarity) {
  soloSkill->Show(idCard, nameSkill, skillID, rarity);
}

void UIGameplay::ShowSkillTeamA(const std::string& idCard, const std::string& nameSkill, const std::string& skillID,
                                int rarity) {
  skillTeamA->Show(idCard, nameSkill, skillID, rarity);
}

void UIGameplay::ShowSkillTeamB(const std::string& idCard, const std::string& nameSkill, const std::string& skillID,
                                int rarity) {
  skillTeamB->Show(idCard, nameSkill, skillID, rarity);
}

void UIGameplay::CompleteAchievementCallback(const std::string& id) {
  // The achievement's saved step picks which of its titles the notice shows.
  const int step = CurrentSave().GetAchievementGameData(id)->indexAchievementItem;
  txtAchievement->SetText(ConfigAchievementGame::Instance()->GetAchievementGameByID(id).GetTitleAchievement(step));
  // Without this, an earlier notice's routine would hide the new one too soon: with a timer of 3
  // s, an achievement 2 s after another would be visible for only 1 s.
  achievementNotice_.Stop();
  achievementNotice_ =
      StartRoutine(ShowAwhile(goNotifyAchievement, ConfigDefault::Instance()->timerShowAchievementNotify));
}

void UIGameplay::CheatWinS() { soloScore->Fill(); }

// Reads the solo bar, which a battle doesn't feed; a battle's result comes from the two getters
// below.
int UIGameplay::GetIndexRank() const { return soloScore->MedalsWon(); }

int UIGameplay::GetIndexRankPVP() const { return teamA->score->MedalsWon(); }

int UIGameplay::GetIndexRankTeamB() const { return teamB->score->MedalsWon(); }

float UIGameplay::GetFillAmountScore() const { return soloScore->FillAmount(); }

}  // namespace qv
