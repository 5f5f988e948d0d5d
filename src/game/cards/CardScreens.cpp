/*
 * Pairs the index of each card screen with the view function that builds it.
 */
#include "game/cards/CardScreens.h"

#include "game/cards/claimed/UIClaimed.h"
#include "game/cards/collection/UICardCollection.h"
#include "game/cards/detail/UICardDetail.h"
#include "game/cards/detail/UILevelUp.h"
#include "game/cards/info/UIBandInfo.h"
#include "game/cards/info/UINewCard.h"
#include "game/cards/info/UITalentInfo.h"
#include "game/cards/packs/UIOpenPackUpdate.h"
#include "game/cards/packs/UIPackConfirmation.h"
#include "game/cards/packs/UIPackInformation.h"
#include "game/cards/packs/swipe/UIOpenPack.h"
#include "game/framework/screens/ScreenTemplate.h"

namespace qv {

// Other card code can name a screen by its index alone: the card cells pass UIIndex::UICardDetail
// and a UICardDetailParam to ShowUI without including the detail view. A new card screen therefore
// needs its own entry here, with its header included above.
void RegisterCardScreens() {
  RegisterScreen(UIIndex::UIBandInfo, BandInfoView);
  RegisterScreen(UIIndex::UICardCollection, CardCollectionView);
  RegisterScreen(UIIndex::UICardDetail, CardDetailView);
  RegisterScreen(UIIndex::UIClaimed, ClaimedView);
  RegisterScreen(UIIndex::UILevelUp, LevelUpView);
  RegisterScreen(UIIndex::UINewCard, NewCardView);
  RegisterScreen(UIIndex::UIOpenPack, OpenPackView);
  RegisterScreen(UIIndex::UIOpenPackUpdate, OpenPackUpdateView);
  RegisterScreen(UIIndex::UIPackConfirmation, PackConfirmationView);
  RegisterScreen(UIIndex::UIPackInformation, PackInformationView);
  RegisterScreen(UIIndex::UITalentInfo, TalentInfoView);
}

}  // namespace qv
