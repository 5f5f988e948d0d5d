/*
 * Fills the faces of the avatar picker and keeps their selection marks in step. A tap only sends
 * SELECT_AVATAR with the card's id; each face listens and compares that id with its own, so the
 * old mark goes as the new one appears.
 */
#include "game/menu/profile/AvatarItem.h"

#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "game/cards/rules/CardFacts.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/menu/profile/AvatarSprite.h"
#include "game/menu/profile/UIAvatar.h"

namespace qv {

void AvatarItem::Awake() { Listen(this, ObserverNameEvent::SELECT_AVATAR, &AvatarItem::SelectAvatarCallback); }

void AvatarItem::OnSetup(const std::string& id, const UIAvatar& parent) {
  idCard = GetNode()->name = id;
  isUnlocked = OwnedCard(id) != nullptr;
  imgCard->SetSprite(AvatarSprite(id));
  imgCard->grey = !isUnlocked;
  goLock->SetActive(!isUnlocked);
  // A reused cell may still carry another card's mark, and idCard must already be the new one.
  SelectAvatarCallback(parent.selectIDAvatar);
}

void AvatarItem::OnChooseClicked() { Notify(ObserverNameEvent::SELECT_AVATAR, idCard); }

void AvatarItem::EnableGoSelect(bool show) { goSelect->SetActive(show); }

const Sprite* AvatarItem::GetAvatarSprite() const { return imgCard->GetSprite(); }

void CellViewAvatarItem::OnSetup(std::span<const std::string> ids, const UIAvatar& parent) {
  // With two ids left for a row of four, columns 2 and 3 are hidden.
  for (int column = 0; column < Count(lsAvatarItems); ++column) {
    lsAvatarItems[column]->SetActive(HasIndex(ids, column));
    if (HasIndex(ids, column)) lsAvatarItems[column]->OnSetup(ids[column], parent);
  }
}

}  // namespace qv
