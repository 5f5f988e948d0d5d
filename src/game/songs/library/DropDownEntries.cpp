/*
 * Turns a tap on a sort or filter choice into a call on the song menu. The shared handler checks
 * the tap and closes the panel, then `Apply` passes on the entry's index and caption. `OnSetup`
 * has to run first, as it supplies the menu and the index.
 */
#include "game/songs/library/DropDownEntries.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/services/sound/Sounds.h"
#include "game/songs/library/UISongMenu.h"

namespace qv {

void DropDownEntry::OnValueToggleChanged(bool isOn) {
  // Set without notifying, since a notification would call this method again.
  toggle->SetIsOnWithoutNotify(isOn);
  // A toggle being switched off stops here, as does one set while its panel is closed: the tick
  // changes, but nothing is applied.
  if (!isOn || !goPanel->IsActive() || !uiSongMenu) return;
  goPanel->SetActive(false);
  PlaySound(SoundIndex::Click);
  Apply();
}

void SortSongItem::OnSetup(UISongMenu* parent, SortIndex index) {
  uiSongMenu = parent;
  sortIndex = index;
}

void SortSongItem::SetValue(SortIndex current) { toggle->SetIsOnWithoutNotify(current == sortIndex); }

void SortSongItem::Apply() { uiSongMenu->SortSongItem(sortIndex, txtContent->GetText()); }

void FilterSongItem::OnSetup(UISongMenu* parent, FilterIndex index) {
  uiSongMenu = parent;
  filterIndex = index;
}

void FilterSongItem::Apply() { uiSongMenu->FilterSongItem(filterIndex, txtContent->GetText()); }

}  // namespace qv
