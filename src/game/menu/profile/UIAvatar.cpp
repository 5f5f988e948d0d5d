/*
 * Runs the avatar picker, as both the screen and the source of its list's rows. SELECT_AVATAR
 * brings the tapped id to SelectAvatarCallback, which updates the preview; only OnConfirmClicked
 * writes it to the save. selectIDAvatar is the card looked at and curIDAvatar the one worn when
 * the screen was set up.
 */
#include "game/menu/profile/UIAvatar.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigCardGraphic.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/menu/profile/AvatarItem.h"
#include "game/menu/profile/AvatarSprite.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"

namespace qv {
namespace {

constexpr double kScrollToTopDelay = 0.2;

/// What the preview says of its card, whose name takes the place of {0}.
std::string_view AvatarHint(bool isOwned, bool isWorn) {
  // Tested before ownership, because a worn card is also owned and would otherwise get the second
  // text.
  if (isWorn) return "You are wearing <color=#FFF100>{0}<color=#FFFFFF>.";
  if (isOwned) return "<color=#FFF100>{0}<color=#FFFFFF> is yours to wear.";
  return "Can be unlocked by recruiting <color=#FFF100>{0}<color=#FFFFFF>.";
}

}  // namespace

void UIAvatar::Awake() { Listen(this, ObserverNameEvent::SELECT_AVATAR, &UIAvatar::SelectAvatarCallback); }

void UIAvatar::OnInit() {
  for (const CardGraphicData& card : ConfigCardGraphic::Instance()->lsCardGraphicDatas) {
    avatarScrollItemDatas.push_back(card.cardID);
  }
  // Comes after the ids are gathered, since the list asks this source how many rows there are.
  scrollerAvatarItem->SetSource(this);
}

void UIAvatar::OnSetUp(const UIParamRef&) {
  // Set before the preview is refreshed, which compares against it, and before the reload, whose
  // cells take their mark from selectIDAvatar.
  curIDAvatar = CurrentSave().idAvatar;
  SelectAvatarCallback(curIDAvatar);
  scrollerAvatarItem->ReloadInPlace();
  LogPlayerEvent(AnalyticNameEvent::profile_avatar);
  PlaySound(SoundIndex::PopupOpen);
  CallAfter(kScrollToTopDelay, {this, [this] { scrollerAvatarItem->SetScrollPosition(0); }}, TimeBase::Real);
}

void UIAvatar::SelectAvatarCallback(const std::string& idCard) {
  selectIDAvatar = idCard;
  imgSelectedCard->SetSprite(AvatarSprite(idCard));
  const bool isOwned = OwnedCard(idCard) != nullptr;
  const bool isWorn = isOwned && idCard == curIDAvatar;
  goBtnInUse->SetActive(isWorn);
  btnChoose->SetActive(isOwned && !isWorn);
  txtSelectAvatar->SetText(fmt::format(fmt::runtime(AvatarHint(isOwned, isWorn)), CatalogueCard(idCard).cardName));
}

// Does not check ownership itself: btnChoose is active only for an owned card that is not already
// worn.
void UIAvatar::OnConfirmClicked() {
  CurrentSave().idAvatar = selectIDAvatar;
  GameSaveManager::Save();
  LogPlayerEvent(AnalyticNameEvent::profile_avatar_change, {{AnalyticNameParameter::avatar_id, selectIDAvatar}});
  RefreshMenuBar();
  OnCloseClick();
}

void UIAvatar::OnCloseClick() {
  Screens()->ShowUI(UIIndex::UIProfile);
  Hide();
}

int UIAvatar::GetNumberOfCells() {
  // Rounds up, so a part-filled last row still counts: 9 cards at 4 a row give (9 + 3) / 4 = 3
  // rows.
  return (Count(avatarScrollItemDatas) + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

float UIAvatar::GetCellViewSize(int) { return scrollerAvatarItem->SizeOf(*avatarItemTemplate); }

CellView& UIAvatar::GetCellView(RecyclingList& list, int dataIndex) {
  const int first = dataIndex * numberOfCellsPerRow;
  CellViewAvatarItem& row = list.GetCellView(*avatarItemTemplate);
  row.GetNode()->name = fmt::format("Cell {} to {}", first, first + numberOfCellsPerRow - 1);
  // The span runs to the end of the list, not of the row. The row takes as many ids as it has
  // faces and hides the faces left over.
  row.OnSetup(std::span(avatarScrollItemDatas).subspan(first), *this);
  return row;
}

}  // namespace qv
