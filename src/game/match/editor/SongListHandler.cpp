/*
 * Turns the list of charts into numbered rows and, once a row's chart is chosen, raises the
 * screens from which the match begins.
 */
#include "game/match/editor/SongListHandler.h"

#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/match/conductor/GameController.h"
#include "game/match/hud/HitFeedback.h"
#include "game/match/hud/UIGameplay.h"
#include "game/match/streaks/StreakManager.h"
#include "game/rhythm/editor/SimpleToolbarHelper.h"
#include "game/rhythm/playback/SongManager.h"

namespace qv::Tessaline {

void SongListItem::SetUp(SongItemPtr songItem, int number) {
  constexpr float kHardest = 3;
  targetSongItem = std::move(songItem);
  label->SetText(targetSongItem->name);
  authorLabel->SetText(targetSongItem->author);
  indexLabel->SetText(std::to_string(number));
  if (coverArtImage) coverArtImage->SetSprite(Sprite::Find(targetSongItem->coverArt));
  const SongItem::Metadata* difficulty = targetSongItem->TryGetMetadata("difficulties");
  // The bar shows only for a chart that has a difficulty, as a share of 3: a difficulty of 2 fills
  // two thirds.
  difficultiesFill->SetActive(difficulty);
  if (difficulty) difficultiesFill->SetFillAmount(static_cast<float>(difficulty->intValue) / kHardest);
  onItemSetup.Invoke();
}

void SongListHandler::RefreshUI() {
  container->DestroyChildren();
  // Null charts take no number, so the rows are numbered without gaps.
  for (int number = 1; const SongItemPtr& chart : songItems) {
    if (!chart) continue;
    SongListItem& item = *AddRow(*itemPrefab, *container, chart->name).Get<SongListItem>();
    // The listener captures its own copy of the pointer, so it does not depend on the loop's
    // reference or on `songItems` staying unchanged.
    item.button->onClick.AddListener({this, [this, chart] { onItemSelect.Invoke(chart); }});
    item.SetUp(chart, number++);
  }
}

void SongListHandler::OnItemSelectClicked() {
  GameController& match = *GameController::Instance();
  // UIGameplay has to be shown before Visible() is used to reach its combo counter.
  Screens()->ShowUI(UIIndex::UIGameplay);
  match.streakManager->OnSetup(SongType::Normal);
  UIGameplay::Visible()->comboCounter->Show("0");
  Screens()->ShowUI(UIIndex::UITapToStart);
  match.songManager->SetActive(true);
}

}  // namespace qv::Tessaline
