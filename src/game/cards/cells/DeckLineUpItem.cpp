/*
 * Ties a toggle to one deck of the save. OnSetup numbers the tab and joins it to its parent's
 * group; later changes arrive at OnToggled, which updates save and mark first and then notifies.
 */
#include "game/cards/cells/DeckLineUpItem.h"

#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/data/save/GameSave.h"
#include "game/framework/Observer.h"
#include "game/services/sound/Sounds.h"

namespace qv {

void DeckLineUpItem::OnSetup(int id) {
  idDeck = id;
  txtId->SetText(std::to_string(id + 1));
  goSelected->SetActive(false);
  // Without this, a second OnSetup would leave two listeners and handle each change twice.
  toggle->onValueChanged.RemoveAllListeners();
  toggle->onValueChanged.AddListener({this, &DeckLineUpItem::OnToggled});
  toggle->SetGroup(GetNode()->GetInParent<ToggleGroup>());
}

void DeckLineUpItem::OnValueToggleChanged(bool isOn) {
  PlaySound(SoundIndex::Click);
  toggle->SetIsOn(isOn);
  // The toggle's own state is read back after SetIsOn and decides both the save and the mark.
  if (toggle->IsOn()) CurrentSave().idDeck = idDeck;
  goSelected->SetActive(toggle->IsOn());
}

void DeckLineUpItem::OnToggled(bool isOn) {
  OnValueToggleChanged(isOn);
  // Sent after the save has been updated, and not by the tab that turns off, so one switch does
  // not announce two decks.
  if (isOn) Notify(ObserverNameEvent::UPDATE_TEAM_LINE_UP, idDeck);
}

}  // namespace qv
