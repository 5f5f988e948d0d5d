/*
 * Runs start-up as one coroutine behind the loading screen. It picks the first scene and loads it
 * held back while bars and dots run for a set time, then lets it activate underneath and waits for
 * the cloud, the tester check and a new player's song before it hides itself. A flag on
 * `GameManager`, raised in `Awake` and lowered at the end of `Run`, is what `IsShowing` and `Gone`
 * read. Choices pass to the next scene through the current `GameSave`, so the order of the steps
 * matters.
 */
#include "game/app/LoadingScene.h"

#include <array>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/AppRoot.h"
#include "game/app/Services.h"
#include "game/data/GameManager.h"
#include "game/data/chart/ChartLibrary.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/remote/UserSegment.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/utilities/GameUlti.h"
#include "game/match/conductor/ChartChoice.h"
#include "game/match/conductor/GameController.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/GameAnalyticsManager.h"
#include "game/services/bundles/AssetBundleManager.h"
#include "game/services/bundles/BundleCache.h"
#include "game/services/cloud/CloudManager.h"
#include "game/theme/Labels.h"
#include "platform/Platform.h"
#include "platform/settings/SettingsStore.h"

namespace qv {
namespace {

/// The types of season that have a background of their own, in the order of `lsBGSpecials`.
constexpr std::array kSpecialEvents{7, 6, 8};
/// The tutorial groups of the play counts 1 to 3.
constexpr std::array kOnboardingGroups{"100", "101", "103"};
constexpr int kDotSteps = 4;
constexpr float kSettleSeconds = 1;
constexpr float kTutorialSongSeconds = 60;

bool IsPacked(int idSong) { return GameManager::Instance()->gameUlti->GetSongTutorial(idSong) != nullptr; }

/// Checked first, so that a new player is not greeted by a download error.
bool IsWithinReach(int idSong) {
  // A packed song needs neither a connection nor a cached bundle. Offline, any other song counts
  // when the configured bundle opens from the cache.
  return IsPacked(idSong) || GameUlti::CheckInternetOnly() ||
         OpenCachedBundle(RemoteConfigManager::configTutorialSongBundle.nameBundle);
}

}  // namespace

std::string WithoutCurrentOnboarding(std::string_view finishedGroups, int countPlayGame) {
  // Play counts start at 1 here: count 2 on "100-101-103" drops "101" and gives "100-103". Count 0
  // or 4 has no group, so the list comes back unchanged.
  if (!HasIndex(kOnboardingGroups, countPlayGame - 1)) return std::string(finishedGroups);
  std::vector<std::string> groups = Split(finishedGroups, '-');
  std::erase(groups, kOnboardingGroups[countPlayGame - 1]);
  return Join(groups, "-");
}

bool LoadingScene::IsShowing() {
  // Without a `GameManager` nothing counts as loading, so `Gone` does not hold up a scene that
  // runs without one.
  const GameManager* root = GameManager::Find();
  return root && root->isLoadingScreenShown;
}

Wait LoadingScene::Gone() {
  return Until([] { return !IsShowing(); });
}

void LoadingScene::Awake() {
  GameManager::Instance()->isLoadingScreenShown = true;
  for (Label* label : lsTxtLoadings) label->SetText("Loading");
}

void LoadingScene::Start() { StartRoutine(Run()); }

Routine LoadingScene::Run() {
  ShowBackground();
  FillBars();
  InitApplication();
  co_await NextFrame();

  const auto load = Scenes::Load(ChooseScene());
  // Held until the countdown is over and the tutorial groups are rewritten, so that the new scene
  // does not start on the old ones.
  load->allowActivation = false;
  co_await Until([load] { return load->isDone || load->progress >= SceneLoad::kReady; });
  co_await CountDownWithDots();

  GameSave& save = CurrentSave();
  save.tutorialStepOnBoarding = WithoutCurrentOnboarding(save.tutorialStepOnBoarding, save.countPlayGame);
  load->allowActivation = true;
  LogPlayerEvent(AnalyticNameEvent::game_start);
  co_await Until([] { return CloudManager::Instance()->IsCloudReady(); });
  co_await Seconds(kSettleSeconds);

  CheckTester();
  // Must follow the activation, as it looks for the match's controller. It runs beside the next
  // steps, and the screen stays until it ends.
  const RoutineHandle tutorialSong = StartRoutine(PrepareTutorialSong());
  if (IsPaidUser()) RemoteConfigManager::SetRemoteConfigForPaidUser();
  LogIdentity();

  co_await Until([&] { return !tutorialSong.IsRunning(); });
  GameManager::Instance()->isLoadingScreenShown = false;
  SetActive(false);
}

void LoadingScene::ShowBackground() {
  const int event = Platform::Get().Settings().GetInt(CountdownManager::kSeasonTypeKey);
  // Backgrounds pair with event types by index, so there must not be more of them than types. Type
  // 6 shows the second one; a type outside the table, such as 5, leaves the default.
  for (int index = 0; index < Count(lsBGSpecials); ++index)
    lsBGSpecials[index]->SetActive(event == kSpecialEvents[index]);
  goBgDefault->SetActive(std::ranges::count(kSpecialEvents, event) == 0);
}

void LoadingScene::FillBars() {
  // Needs the full `timeLoading`, so it has to run before `CountDownWithDots`, which counts that
  // field down.
  TweenValue(this, 0, 1, timeLoading, [this](float amount) {
    for (Image* bar : lsProgressBars) bar->SetFillAmount(amount);
  }).SetRealTime();
}

std::string LoadingScene::ChooseScene() const {
  GameSave& save = CurrentSave();
  if (chartToPlay != 0) {
    // The hard version of a chart is its number plus the offset: offset + 12 plays chart 12 with
    // `isHardMode` set.
    ChooseMatch(chartToPlay % kHardChartOffset, false);
    save.isHardMode = chartToPlay > kHardChartOffset;
    return SceneName::kMatch;
  }
  return save.countPlayGame != 0 ? sceneNameToLoad : ChooseFirstLesson(save);
}

std::string LoadingScene::ChooseFirstLesson(GameSave& save) {
  save.idSongGameplay = ConfigDefault::Instance()->idTutorialSongID;
  save.isPVP = save.firstTap = false;
  save.isTutorial = true;
  return SceneName::kMatch;
}

Routine LoadingScene::CountDownWithDots() {
  // The time is tested once a round, so a round is always finished. With steps of 0.5 seconds a
  // round takes 2, and a `timeLoading` of 7 lasts 8.
  while (timeLoading > 0) {
    for (int step = 0; step < kDotSteps; ++step) {
      for (Label* label : lsTxtLoadingDots) label->SetText(LoadingDots(step));
      co_await Seconds(deltaTime);
      timeLoading -= deltaTime;
    }
  }
}

void LoadingScene::CheckTester() {
  GameSave& save = CurrentSave();
  Log::Info("{} -:- {}", RemoteConfigManager::configTester, save.uuID);
  const bool isTester = IsTester();
  if (isTester) {
    Log::SetEnabled(true);
    goDebug->SetActive(true);
    save.isRemoveAds = false;
  }
  CloudManager::Instance()->SetTestDevice(isTester);
}

Routine LoadingScene::PrepareTutorialSong() {
  GameSave& save = CurrentSave();
  const Ref<GameController> match = GameController::Find();
  if (save.countPlayGame != 0 || RemoteConfigManager::configTutorialSong.empty() || !match) co_return;

  // Text that is no number, or a song out of reach, falls through to the default song below.
  if (const std::optional<int> id = ParseInt(RemoteConfigManager::configTutorialSong); id && IsWithinReach(*id)) {
    save.idSongGameplay = *id;
    match->SetTutorialSong({});
    AssetBundleManager& bundles = *AssetBundleManager::Instance();
    const Deadline patience(kTutorialSongSeconds, TimeBase::Real);
    co_await Until([&] { return !bundles.IsDownloading() || patience.HasPassed(); });
    // When the wait ends, by download or after 60 real seconds, an unpacked song still needs its
    // `songItem`. Without it the download is cancelled and the default song takes over.
    if (IsPacked(*id) || bundles.songItem) co_return;
    bundles.CancelDownload();
  }
  save.idSongGameplay = ConfigDefault::Instance()->idTutorialSongID;
  // Checked again, as a long wait may lie between this and the first check.
  if (match) match->SetTutorialSong({});
}

}  // namespace qv
