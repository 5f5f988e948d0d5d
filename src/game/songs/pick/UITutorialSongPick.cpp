/*
 * Fills and runs the solo song list in two modes, picked by the save's count of games played: a
 * first pick with no back or random button, and the full list after it. OnSetUp loads the song ids
 * and reloads the list, which then asks this class for the count, height and cells. A cell's play
 * press ends in OnPlayClicked, while the random button goes through ShowLoadingGame. During the
 * first pick a timer points an arrow at the first song, and scrolling restarts its wait.
 */
#include "game/songs/pick/UITutorialSongPick.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigSongData.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/TDAnalytic.h"
#include "game/songs/launch/SoloLaunch.h"
#include "game/songs/pick/TutorialSongItem.h"
#include "game/songs/rules/SongLists.h"

namespace qv {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr auto kSource = "main_menu";
// The first pick's three songs lie in the middle of the screen.
constexpr Vec2 kFirstTitlePlace{0, -400};
constexpr Vec2 kFirstListMin{0, -300};
constexpr Vec2 kFirstListMax{0, -700};
/// Lowers them all, as the welcome above the title takes less room than what lies under the list.
constexpr float kFirstPickDrop = 100;

// Counts of 0 and 1 are both the first pick; 2 is the first count that opens the full list.
bool IsFirstPick() { return CurrentSave().countPlayGame <= 1; }

}  // namespace

// Set before the first OnSetUp, whose ReloadData needs a source to ask.
void UITutorialSongPick::OnInit() { scrollerSongItem->SetSource(this); }

void UITutorialSongPick::OnSetUp(const UIParamRef& /*param*/) {
  EnableMenuBar(false);
  const bool isFirst = IsFirstPick();
  goBtnBack->SetActive(!isFirst);
  goBtnRandom->SetActive(!isFirst);
  goWelcome->SetActive(isFirst);
  rectArrow->SetActive(false);
  if (!isFirst) LogSongTryPrompt();

  // The list's callbacks index into this vector, so it is replaced before the reload.
  songScrollItemDatas = SoloPickSongs();
  scrollerSongItem->ReloadData();
  scrollerSongItem->Scroll().SetEnabled(!isFirst);
  rectContentGame->Rect().SetAnchoredPosition({Screen::kWidth, 0});
  TweenAnchoredPosition(rectContentGame, {0, 0}, kSlideSeconds);
  // Comes after the reload, as it looks for the cell of song 0.
  if (isFirst) SetUpFirstPick();
}

void UITutorialSongPick::SetUpFirstPick() {
  StartArrowTimer();
  // The hub may have been playing this very song, and then the cell already shows it.
  if (TutorialSongItem* cell = FirstCell()) {
    cell->ResetButton();
    cell->PlayMusic();
  }
  // A window taller than the least canvas keeps them in its middle.
  const Vec2 drop{0, -kFirstPickDrop + (Screen::kMinHeight - Screen::Size().y) / 2};
  // In a window 200 taller than the least, drop is -100 - 100 = -200: the title goes to -600 and
  // the list's offsets to -500 and -900. Both offsets move alike, so the list keeps its height.
  rectTitle->Rect().SetAnchoredPosition(kFirstTitlePlace + drop);
  rectList->Rect().SetOffsets(kFirstListMin + drop, kFirstListMax + drop);
}

TutorialSongItem* UITutorialSongPick::FirstCell() const {
  // The cast holds because GetCellView below hands out nothing but TutorialSongItem cells.
  return static_cast<TutorialSongItem*>(scrollerSongItem->GetCellViewAtDataIndex(0));
}

void UITutorialSongPick::OnUserScroll() {
  if (IsFirstPick()) ResetArrowTimer();
}

void UITutorialSongPick::StartArrowTimer() { arrowTimer_ = StartRoutine(PointAtFirstSong()); }

void UITutorialSongPick::ResetArrowTimer() {
  // The old wait is stopped first, or it would still run out at its own time and show the arrow
  // too early.
  arrowTimer_.Stop();
  rectArrow->SetActive(false);
  StartArrowTimer();
}

Routine UITutorialSongPick::PointAtFirstSong() {
  co_await RealSeconds(timerShowArrow);
  // Looked up after the wait, since the list may have rebuilt its cells meanwhile. Without a cell
  // the arrow stays hidden.
  if (const TutorialSongItem* cell = FirstCell()) {
    rectArrow->SetActive(true);
    rectArrow->SetPosition(cell->goBtnPlay->Position());
  }
}

void UITutorialSongPick::OnPlayClicked(const SongPickData& song) {
  GameSave& save = CurrentSave();
  ChooseSoloSong(song.id);
  save.firstTap = false;
  save.isTutorial = false;
  if (!CheckSongReachable(song)) return;
  ShowMatchLoading();
  LogSoloPlay(song.id, kSource);
  // Reported at exactly one game played, although a count of 0 shows the first pick too.
  if (save.countPlayGame == 1) {
    LogPlayerEvent(AnalyticNameEvent::tutorial_solo2_songpick, {{AnalyticNameParameter::song_id, song.id}});
    TDAnalytic::TrackFtueStep("tutorial_solo2_songpick");
  }
  StopMenuMusic();
  Hide();
}

void UITutorialSongPick::OnRandomSongClicked() {
  const int id = GameUlti::GetRandomSong();
  if (!CurrentSave().lsSongIds.empty()) return ShowLoadingGame(ConfigSongData::Instance()->GetSongDataByID(id));
  Log::Error("Can't not get random song");
  Manager()->ShowUI(UIIndex::UIInfoText, UIInfoTextParam{.content = "Something went wrong. Please try again."});
  // Stays hidden until OnSetUp runs again with a count above 1.
  goBtnRandom->SetActive(false);
}

void UITutorialSongPick::ShowLoadingGame(const SongPickData& song) {
  ChooseSoloSong(song.id);
  CurrentSave().isHardMode = false;
  LogSoloPlay(song.id, kSource);
  TrackSoloStart(song, "lobby");
  GameUlti::SaveHistorySearch(song.id);
  LeaveMenuForSong(song.id);
  GameUlti::RemoveSongFromListSong(song.id);
}

void UITutorialSongPick::OnCloseClick() {
  Manager()->ShowUI(UIIndex::UIMainMenu);
  Hide();
}

int UITutorialSongPick::GetNumberOfCells() { return Count(songScrollItemDatas); }

float UITutorialSongPick::GetCellViewSize(int /*dataIndex*/) { return scrollerSongItem->SizeOf(*songItemTemplate); }

CellView& UITutorialSongPick::GetCellView(RecyclingList& list, int dataIndex) {
  // The list may hand back a cell that showed another song, so its name and song are set anew on
  // each call.
  TutorialSongItem& cell = list.GetCellView(*songItemTemplate);
  cell.GetNode()->name = fmt::format("Cell {}", dataIndex);
  cell.OnSetupItem(songScrollItemDatas[dataIndex], this);
  return cell;
}

}  // namespace qv
