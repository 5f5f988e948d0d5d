/*
 * Feeds song ids to a recycling list that asks for cells by index, and runs the tutorial's glide
 * to the top. OnInit stores the ids and OnSetup reloads the list from them, so OnInit has to come
 * first. PlayAnimScroll starts a routine that blocks touches, moves the list frame by frame, and
 * at its end hands the second song's cell to the tutorial.
 */
#include "game/songs/cells/InfinitySongItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/tables/ConfigSongData.h"
#include "game/services/analytics/TDAnalytic.h"
#include "game/songs/cells/MainMenuSongItem.h"
#include "game/theme/Kit.h"
#include "game/tutorial/GameTutorialManager.h"

namespace qv {
namespace {

constexpr int kGlideStartIndex = 10;
constexpr float kGlideDelay = 0.2f;
constexpr float kGlideSeconds = 1;
/// In units a second, and what is left of it after a sixtieth of a second.
constexpr float kGlideVelocity = -4500;
constexpr float kGlideFriction = 0.9925f;
/// Below this speed and this close to the top, in units, the glide has come to rest.
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 1.5f;

constexpr int kTutorialStep = 1;
constexpr int kTutorialSongIndex = 1;
/// By then the step has made its copy of the cell.
constexpr float kCopyDelay = 0.4f;

}  // namespace

void InfinitySongItem::OnInit(std::vector<int> lsIdSongs) {
  scrollerSongItem->SetSource(this);
  songScrollItemDatas = std::move(lsIdSongs);
}

void InfinitySongItem::OnInit() {
  std::vector<int> ids;
  for (const SongPickData& song : ConfigSongData::Instance()->records) {
    if (song.isShow) ids.push_back(song.id);
  }
  OnInit(std::move(ids));
}

void InfinitySongItem::OnSetup() {
  canvasGroup->blocksRaycasts = true;
  goEmpty->SetActive(songScrollItemDatas.empty());
  scrollerSongItem->ReloadData();
}

int InfinitySongItem::GetNumberOfCells() { return Count(songScrollItemDatas); }

float InfinitySongItem::GetCellViewSize(int /*dataIndex*/) { return scrollerSongItem->SizeOf(*songItemTemplate); }

CellView& InfinitySongItem::GetCellView(RecyclingList& list, int dataIndex) {
  MainMenuSongItem& cell = list.GetCellView(*songItemTemplate);
  cell.GetNode()->name = fmt::format("Cell {}", dataIndex);
  // A recycled cell may still hold another song, so it is filled anew each time the list asks for
  // it.
  cell.OnSetupSongItem(songScrollItemDatas[dataIndex]);
  return cell;
}

void InfinitySongItem::PlayAnimScroll() { StartRoutine(SmoothMomentumToTop_Stable(kGlideStartIndex)); }

Routine InfinitySongItem::SmoothMomentumToTop_Stable(int startIndex) {
  // A drag during the glide would compete with the positions set below, so touches stay blocked
  // until the loop is over.
  canvasGroup->blocksRaycasts = false;
  scrollerSongItem->JumpToDataIndex(startIndex, 0.5f);
  co_await Seconds(kGlideDelay);
  float position = scrollerSongItem->ScrollPosition();
  float velocity = kGlideVelocity;
  for (float elapsed = 0;;) {
    const float delta = Time::Delta();
    elapsed += delta;
    // The speed is negative, which moves the list towards 0, the top. A first frame of 1/60 second
    // takes off 4500 / 60 = 75 units, and the clamp stops it from passing the top.
    position = std::max(0.0f, position + velocity * delta);
    // The exponent makes the slowdown independent of the frame rate: a frame of 1/30 second
    // applies the friction twice, just as two frames of 1/60 do.
    velocity *= std::pow(kGlideFriction, 60 * delta);
    if (!std::isfinite(position)) {
      Log::Warning("[SmoothMomentum] numerical issue, aborting.");
      break;
    }
    scrollerSongItem->SetScrollPosition(position);
    const bool isAtRest = std::abs(velocity) < kRestSpeed && position < kRestDistance;
    if (isAtRest || elapsed > kGlideSeconds) {
      // Time can run out before the top is reached, so the jump settles the list exactly on its
      // first cell.
      scrollerSongItem->JumpToDataIndex(0);
      break;
    }
    co_await NextFrame();
  }
  // Both ways out of the loop come here, so even an aborted glide gives touches back and lets the
  // tutorial go on.
  canvasGroup->blocksRaycasts = true;
  HandOverToTutorial();
}

void InfinitySongItem::HandOverToTutorial() {
  TutorialStep* step = GameTutorialManager::Instance()->GetTutorialInGroup(TutorialId::kSongTab, kTutorialStep);
  auto* cell = static_cast<MainMenuSongItem*>(scrollerSongItem->GetCellViewAtDataIndex(kTutorialSongIndex));
  if (!step || !cell) return;
  step->OnlyOnEnd({cell, [cell] {
                     TDAnalytic::TrackFtueStep("next_song_select");
                     cell->PlaySong();
                   }});
  // SongItemView builds this button disabled; the tutorial needs the whole cell to be pressable.
  cell->GetNode()->Get<Button>()->SetEnabled(true);
  step->transTargetTutorial = cell->GetNode();
  const int idSong = songScrollItemDatas[kTutorialSongIndex];
  // Real time keeps the delay independent of the game's time scale. The id is bound now, so the
  // later call does not depend on what the list holds by then.
  CallAfter(kCopyDelay, Action::Bound(this, &InfinitySongItem::PrepareTutorialCopy, idSong), TimeBase::Real);
}

void InfinitySongItem::PrepareTutorialCopy(int idSong) {
  Node* copy = GameTutorialManager::Instance()->GetClone(TutorialId::kSongTab, kTutorialStep);
  MainMenuSongItem* cell = copy ? copy->Get<MainMenuSongItem>() : nullptr;
  if (!cell) return;
  // With its inner buttons off, the copy offers neither a launch nor the missions by itself.
  cell->btnPlayGame->SetEnabled(false);
  cell->btnAchievement->SetEnabled(false);
  cell->OnSetupSongItem(idSong);
}

// The empty notice starts hidden; OnSetup shows it when there are no ids.
NodeSpec SongScrollView(InfinitySongItem& list) {
  return RecyclingArea({Embed(SongItemView).Into(list.songItemTemplate)})
      .Into(list.scrollerSongItem)
      .Alpha(1)
      .Into(list.canvasGroup)
      .Child(Column({Icon("icon_headphones", 220), Heading("Nothing here yet"), Hint("Finish a song to see it here.")})
                 .Gap(metrics::kGap)
                 .Into(list.goEmpty)
                 .Hidden())
      .Named("Songs");
}

}  // namespace qv
