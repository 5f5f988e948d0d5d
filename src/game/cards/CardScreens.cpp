#include "game/cards/CardScreens.h"

#include "game/cards/claimed/UIClaimed.h"
#include "game/cards/collection/UICardCollection.h"
#include "game/cards/detail/UICardDetail.h"
#include "game/cards/detail/UILevelUp.h"
#include "game/cards/info/UIBandInfo.h"
#include "game/cards/info/UINewCard.h"
#include "game/cards/info/UITalentInfo.h"
#include "game/framework/screens/ScreenTemplate.h"

namespace qv {

void RegisterCardScreens() {
  RegisterScreen(UIIndex::UIBandInfo, BandInfoView);
  RegisterScreen(UIIndex::UICardCollection, CardCollectionView);
  RegisterScreen(UIIndex::UICardDetail, CardDetailView);
  RegisterScreen(UIIndex::UIClaimed, ClaimedView);
  RegisterScreen(UIIndex::UILevelUp, LevelUpView);
  RegisterScreen(UIIndex::UINewCard, NewCardView);
  RegisterScreen(UIIndex::UITalentInfo, TalentInfoView);
}

}  // namespace qv
