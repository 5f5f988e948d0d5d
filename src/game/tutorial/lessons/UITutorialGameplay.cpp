/*
 * Takes a lesson from its countdown to the release of the screen. Both the countdown and two held
 * thumbs lead to StartPlayGame, which moves `indexTutorial` off 0 and thereby shuts out whichever
 * comes second. From then on observer events drive the screen: step events count played notes and
 * end the lesson, text events change the instruction. The saved play count selects the chart, the
 * texts and the analytics names throughout.
 */
#include "game/tutorial/lessons/UITutorialGameplay.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/GameManager.h"
#include "game/data/Pieces.h"
#include "game/data/chart/ChartLibrary.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/match/conductor/GameController.h"
#include "game/match/hud/Countdown.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/TDAnalytic.h"
#include "game/services/sound/Sounds.h"
#include "game/tutorial/lessons/Lesson.h"
#include "game/tutorial/lessons/StepTutorialItem.h"

namespace qv {
namespace {

constexpr float kFirstLessonDelay = 0.4f;
constexpr float kThumbsDelay = 0.5f;
constexpr float kBandsOutSeconds = 0.3f;
constexpr float kBandsOutDelay = 0.3f;
constexpr float kReleaseDelay = 1;

GameController& Match() { return *GameController::Instance(); }

const Lesson* CurrentLesson() { return LessonAt(CurrentSave().countPlayGame); }

void TrackLesson(std::string_view moment) {
  // Play counts past the last lesson have no technique to name, so nothing is tracked for them.
  if (const Lesson* lesson = CurrentLesson()) {
    TDAnalytic::TrackFtueStep(fmt::format("tutorial_{}_{}", lesson->technique, moment));
  }
}

// Reports the very first lesson. OnSetUp calls it in place of the "start" step that later lessons
// track.
void StartFirstMatch() {
  using Parameter = AnalyticNameParameter;
  GameSave& save = CurrentSave();
  LogPlainEvent(CloudAttributionEventName::vx_first_open);
  TDAnalytic::TrackFtueStep(AnalyticNameEvent::tutorial_start);
  LogPlainEvent(AnalyticNameEvent::tutorial_start, {{Parameter::playtime, static_cast<double>(save.playTime)}});
  // Counted as the lesson opens, before its chart has started.
  ++save.pveNumber;

  const std::string& idSong = RemoteConfigManager::configTutorialSong;
  const auto chart = GameManager::Instance()->gameUlti->GetSongTutorial(IntOf(idSong, -1));
  // A missing chart or clip drops only this event, and `pve_play` below is logged either way.
  if (chart && chart->clip) TDAnalytic::TrackGameStart("ftue_solo", "ftue", idSong, chart->clip->Name());
  LogPlayerEvent(AnalyticNameEvent::pve_play, {{Parameter::source, "new_song"},
                                               {Parameter::talent, GameUlti::GetTalentScore()},
                                               {Parameter::song_details, fmt::format("{}:0", save.idSongGameplay)}});
}

}  // namespace

void UITutorialGameplay::Awake() {
  // Loaded in lesson order, so that the play count can serve as the index.
  for (int lesson = 0; lesson < kLessonCount; ++lesson) lsTutorialSongItems.push_back(LoadLessonChart(lesson));
  Listen(this, ObserverNameEvent::UPDATE_STEP_TUTORIAL_GAMEPLAY, &UITutorialGameplay::OnUpdateTutorialStep);
  Listen(this, ObserverNameEvent::UPDATE_TEXT_TUTORIAL, &UITutorialGameplay::OnUpdateText);
}

void UITutorialGameplay::OnSetUp(const UIParamRef&) {
  const int countPlayGame = CurrentSave().countPlayGame;
  tutorialItem->countNote = 0;
  timerPlayAnimation = 0;
  // Zero means that the chart has not started, which is what the thumb handlers, Update and
  // StartPlayGame test.
  indexTutorial = 0;
  btnTap->SetEnabled(false);
  if (const Lesson* lesson = CurrentLesson()) {
    // Play counts start at 0, so the first match reads "Lesson 1".
    txtLesson->SetText(fmt::format("Lesson {} of {}", countPlayGame + 1, kLessonCount));
    txtTitle->SetText(lesson->title);
    txtAdvice->SetText(lesson->advice);
    txtMoreKeys->SetText(lesson->moreKeys);
  }
  countdownRoutine_ = StartRoutine(CountdownStartGame());
  countPlayGame == 0 ? StartFirstMatch() : TrackLesson("start");
}

void UITutorialGameplay::Update() {
  // The thumbs follow their points in the scene only until the chart starts. The base class still
  // has to run afterwards, because it reads the Space key.
  if (indexTutorial == 0) SetPositionHand();
  ThumbsScreen::Update();
}

Routine UITutorialGameplay::CountdownStartGame() {
  // Only the first lesson waits this extra 0.4 seconds before it counts.
  if (CurrentSave().countPlayGame == 0) co_await Seconds(kFirstLessonDelay);
  co_await countdown->CountToGo();
  co_await Seconds(Countdown::kGoSeconds);
  StartPlayGame();
}

void UITutorialGameplay::StartPlayGame() {
  // The thumbs start the chart half a second after the press, and the countdown may run out in
  // between. Whichever call comes second finds the index at 1 and must not start the song again.
  if (indexTutorial != 0) return;
  countdownRoutine_.Stop();
  Match().EnableTapToStart(false);
  // A play count beyond the charts falls back to the last one. At least one chart must be loaded
  // for the clamp's bounds to hold.
  Match().songManager->PlaySongSelected(
      lsTutorialSongItems[std::clamp(CurrentSave().countPlayGame, 0, Count(lsTutorialSongItems) - 1)]);
  Match().PlayAnimationCharacter();
  // Raises the index, which makes any later call return at the guard above.
  ShowNextStep();
  tutorialItem->OnShowTextTutorial(TextStepTutorialIndex::Ready);
}

void UITutorialGameplay::ShowNextStep() {
  lsTutorialSteps[indexTutorial]->SetActive(false);
  // Stops at the last step. With two steps the index goes from 0 to 1, and a further call would
  // hide and show step 1 again.
  indexTutorial = std::min(indexTutorial + 1, Count(lsTutorialSteps) - 1);
  lsTutorialSteps[indexTutorial]->SetActive(true);
}

void UITutorialGameplay::OnTapClickedDown(int lane) {
  if (indexTutorial != 0) return;
  Match().OnTapToStartDown(lane);
  // Releases lower the count, so a value above 1 means that two presses are held together: one
  // thumb gives 1, the second gives 2. Lifting a thumb during the delay does not call off the
  // start.
  if (++countBtnClick > 1) {
    PlaySound(SoundIndex::TapToStart);
    LogPlayerEvent(AnalyticNameEvent::tutorial_tap_to_start);
    CallAfter(kThumbsDelay, {this, &UITutorialGameplay::StartPlayGame});
  }
  ShowThumb(lane, true);
}

void UITutorialGameplay::OnTapClickedUp(int lane) {
  if (indexTutorial != 0) return;
  ThumbsScreen::OnTapClickedUp(lane);
}

void UITutorialGameplay::OnUpdateText(TextStepTutorialIndex text) { tutorialItem->OnShowTextTutorial(text); }

void UITutorialGameplay::OnUpdateTutorialStep(TutorialStepIndex step) {
  switch (step) {
    case TutorialStepIndex::StartTutorial:
      return OnUpdateText(TextStepTutorialIndex::Ready);
    case TutorialStepIndex::TapNoteTutorial:
      return OnNotePlayed();
    case TutorialStepIndex::EndTutorial:
      return EndLesson();
  }
}

void UITutorialGameplay::OnNotePlayed() {
  const Lesson* lesson = CurrentLesson();
  // Must come before the new instruction, whose wording depends on how many notes have been
  // played.
  ++tutorialItem->countNote;
  // The number is raised before it is formatted, so the first note's event ends in "_1". Past the
  // last lesson the name borrows the first lesson's technique, as there is no current one to read.
  LogPlainEvent(fmt::format("tutorial_{}_{}", (lesson ? lesson : LessonAt(0))->technique, ++indexTap),
                {{AnalyticNameParameter::song_id, Match().songManager->defaultSong->songID},
                 {AnalyticNameParameter::playtime, static_cast<double>(CurrentSave().playTime)}});
  // Starts the numbers for the next note, which also clears `isRollback`.
  OnUpdateText(TextStepTutorialIndex::TapIn);
}

void UITutorialGameplay::EndLesson() {
  LogPlayerEvent(AnalyticNameEvent::tutorial_tap_end);
  TrackLesson("end");
  tutorialItem->SetActive(false);
  // The bands wait 0.3 seconds and move for 0.3, so they are out at 0.6, well before the release
  // at 1 second.
  SlideBandsOut(kBandsOutSeconds, kBandsOutDelay);
  CallAfter(kReleaseDelay, {this, &UITutorialGameplay::DisableUI});
}

void UITutorialGameplay::DisableUI() {
  // Set only after the bands have gone, so the match is marked as started when nothing of the
  // lesson covers it.
  Match().songManager->isStartGame = true;
  Match().songManager->isRollback = false;
  Release();
}

void UITutorialGameplay::OnBackClicked() {
  // Leaving early switches the song manager off instead of marking the game as started.
  Match().songManager->SetActive(false);
  Match().EnableTapToStart(false);
  Release();
}

}  // namespace qv
