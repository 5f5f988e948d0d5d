/*
 * Fills one side's panel on a result screen from a ResultTeamData: name, score, medal, avatar,
 * note counts and cards. OfPlayer makes that data from the current save and the figures it is
 * given. MedalSprite and ShowCounts need no panel and can be called on their own.
 */
#include "game/match/results/ResultTeamItem.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/cells/SlotCardGameItem.h"
#include "game/cards/rules/Decks.h"
#include "game/data/save/GameSave.h"
#include "game/match/conductor/Outcome.h"
#include "game/menu/profile/AvatarSprite.h"

namespace qv {

ResultTeamData ResultTeamData::OfPlayer(double score, int indexMedal, std::vector<int> counts) {
  const GameSave& save = CurrentSave();
  // Filled by position, so this order must match the fields of ResultTeamData.
  return {score, indexMedal, std::move(counts), save.name, save.idAvatar, DeckCards(save.idDeck)};
}

void ResultTeamItem::OnSetup(const ResultTeamData& team) {
  txtNameTeam->SetText(team.nameTeam);
  SetTextScore(FormatShortest(team.score));
  imgMedal->SetSprite(MedalSprite(team.indexMedal));
  imgAvatar->SetSprite(AvatarSprite(team.idAvatar));
  ShowCounts(lsComboTextsTeam, team.lsComboTexts);
  for (int slot = 0; slot < Count(lsCardsTeam); ++slot) {
    const bool isFilled = HasIndex(team.lsIdCards, slot);
    if (isFilled) lsCardsTeam[slot]->OnSetupArena(team.lsIdCards[slot]);
    // Set for filled and empty slots alike, so that a cell set up again loses an old lock. A slot
    // with a card is still locked while it is not open.
    lsCardsTeam[slot]->SetLockCard(!isFilled || !IsDeckSlotOpen(slot));
  }
}

void ResultTeamItem::EnableComboText(bool isEnable) {
  for (Label* count : lsComboTextsTeam) count->SetActive(isEnable);
}

void ResultTeamItem::SetTextScore(std::string text) { txtScoreTeam->SetText(std::move(text)); }

// Medals outside the range take the nearest sprite, so -1 gives "medal_0".
std::string MedalSprite(int medals) { return "medal_" + std::to_string(std::clamp(medals, 0, kAllMedals)); }

void ShowCounts(const std::vector<Ref<Label>>& labels, std::vector<int> counts) {
  // Fitted to the labels, which keeps the loop in range: {3, 1} on four labels shows 3, 1, 0, 0,
  // and extra counts are dropped.
  counts.resize(labels.size());
  for (size_t index = 0; index < labels.size(); ++index) labels[index]->SetText(std::to_string(counts[index]));
}

}  // namespace qv
