/*
 * Shows the chosen deck's cards and the talent score on the hub. Show sets everything at once from
 * the save, while the events heard from Awake on deal the slots anew with a staggered pop, or
 * refresh the score after a card levels up.
 */
#include "game/menu/hub/HubDeck.h"

#include "engine/core/Lists.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Label.h"
#include "game/cards/cells/DeckLineUpItem.h"
#include "game/cards/cells/SlotCardGameItem.h"
#include "game/cards/rules/Decks.h"
#include "game/data/save/GameSave.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"

namespace qv {
namespace {

constexpr float kSlotScale = 1;
constexpr float kDealtScale = 0.7f;
constexpr float kDealSeconds = 0.25f;
constexpr float kDealStagger = 0.04f;

}  // namespace

void HubDeck::Awake() {
  Listen(this, ObserverNameEvent::UPDATE_TEAM_LINE_UP, &HubDeck::OnDeckChosen);
  Listen(this, ObserverNameEvent::LEVEL_UP_CARD, &HubDeck::UpdateTalentScore);
}

void HubDeck::Show() {
  const int idDeck = CurrentSave().idDeck;
  for (int index = 0; index < Count(deckLineUpItems); ++index) deckLineUpItems[index]->OnSetup(index);
  // Undoes the smaller scale that an unfinished deal may have left.
  for (SlotCardGameItem* slot : slotCardGameItems) slot->GetNode()->SetLocalScale(kSlotScale);
  // An idDeck without a matching item selects none.
  if (HasIndex(deckLineUpItems, idDeck)) deckLineUpItems[idDeck]->OnValueToggleChanged(true);
  ShowDeckInSlots(slotCardGameItems, idDeck);
  UpdateTalentScore();
}

void HubDeck::OnDeckChosen(int idDeck) {
  ShowDeckInSlots(slotCardGameItems, idDeck);
  for (int index = 0; index < Count(slotCardGameItems); ++index) {
    Node* slot = slotCardGameItems[index]->GetNode();
    // Stops the previous deal, or two tweens would drive one scale when decks are switched
    // quickly.
    KillTweens(slot);
    slot->SetLocalScale(kDealtScale);
    // Slot 0 starts at once and slot 7 after 0.28 seconds, so eight slots take 0.53 seconds in
    // all.
    TweenScale(slot, kSlotScale, kDealSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(kDealStagger * static_cast<float>(index));
  }
  UpdateTalentScore();
}

void HubDeck::UpdateTalentScore() {
  const int talent = GameUlti::GetTalentScore();
  txtTalent->SetText(std::to_string(talent));
  txtBonus->SetText(TalentBonusText(talent));
}

}  // namespace qv
