/*
 * Fills the list with one clone of the template row per card id, and keeps the menu bar off from
 * set-up until the popup is closed.
 */
#include "game/cards/info/UINewCard.h"

#include "engine/scene/Node.h"
#include "game/cards/info/NewCardItem.h"
#include "game/framework/screens/CardParams.h"
#include "game/menu/bar/BarControl.h"

namespace qv {

void UINewCard::OnSetUp(const UIParamRef& param) {
  EnableMenuBar(false);
  // Rows of an earlier showing go first. The template lies outside transContent, so it survives to
  // be cloned.
  transContent->DestroyChildren();
  const auto record = param.OrDefault<UINewCardParam>();
  for (const std::string& id : record->lsIDCards) {
    Node* entry = goTemplateNewCard->GetNode()->Clone(transContent);
    entry->SetActive(true);
    entry->Get<NewCardItem>()->OnSetup(id);
  }
}

void UINewCard::OnCloseClick() {
  EnableMenuBar(true);
  Release();
}

}  // namespace qv
