/*
 * Shows one help page at a time together with its lit dot, going round at both ends.
 */
#include "game/cards/info/UITalentInfo.h"

#include "engine/core/Lists.h"
#include "engine/scene/Node.h"
#include "game/menu/bar/BarControl.h"
#include "game/services/sound/Sounds.h"

namespace qv {

void UITalentInfo::OnSetUp(const UIParamRef&) {
  EnableMenuBar(false);
  PlaySound(SoundIndex::PopupOpen);
  ShowPage(0);
}

void UITalentInfo::OnCloseClick() {
  EnableMenuBar(true);
  Hide();
}

void UITalentInfo::ShowPage(int index) {
  // The added count keeps the remainder from going negative: with five pages, -1 gives 4 and 5
  // gives 0. An empty list would divide by zero.
  indexPage = (index + Count(lsGoPages)) % Count(lsGoPages);
  for (int page = 0; page < Count(lsGoPages); ++page) {
    lsGoPages[page]->SetActive(page == indexPage);
    lsGoDots[page]->SetActive(page == indexPage);
  }
}

}  // namespace qv
