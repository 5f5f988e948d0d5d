/*
 * Runs the part of a pack opening that does not depend on how the reveal looks. A screen calls
 * TakePack first, which draws and grants the cards, then may call GuideFirstPack, and calls
 * HandOver when the reveal ends or is skipped. The order, the pack and the drawn cards are kept in
 * fields between these calls.
 */
#include "game/cards/packs/PackOpening.h"

#include <utility>

#include "engine/core/Strings.h"
#include "game/cards/packs/PackRules.h"
#include "game/cards/rules/Decks.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigPackGacha.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/TDAnalytic.h"
#include "game/services/sound/Sounds.h"
#include "game/tutorial/GameTutorialManager.h"

namespace qv {
namespace {

void LogOpenedSlots(int openSlots) {
  // Logs just the two slot counts that are tutorial steps; an opening at another count leaves no
  // step.
  if (openSlots != kDeckSlots && openSlots != kSlotsAfterFirstPack) return;
  const char* step =
      openSlots == kDeckSlots ? AnalyticNameEvent::tutorial_card_slot_45 : AnalyticNameEvent::tutorial_card_slot_23;
  LogPlayerEvent(step);
  TDAnalytic::TrackFtueStep(step);
}

}  // namespace

void PackOpening::TakePack(const UIParamRef& param) {
  uiPackConfirmationParam = *param.OrDefault<UIPackConfirmationParam>();
  packGachaData = &ArenaPack(uiPackConfirmationParam.idPack);
  // The same screen object can be shown again, so the mark of the last opening is cleared, or
  // HandOver would refuse this one.
  isHandedOver_ = false;
  EnableMenuBar(false);
  PlaySound(SoundIndex::GachaAppear);
  PackDraw draw = GrantPack(*packGachaData, uiPackConfirmationParam.isTutorialPack);
  lsIDCharacters = std::move(draw.ids);
  lsCopies = std::move(draw.copies);
}

void PackOpening::GuideFirstPack(const Action& onTapped) {
  // With the guide already done or its step not found, `onTapped` is not called, so a caller must
  // not wait for it.
  if (IsTutorialDone(TutorialId::kFirstPack)) return;
  GameTutorialManager* tutorial = GameTutorialManager::Instance();
  TutorialStep* step = tutorial->GetTutorialInGroup(TutorialId::kFirstPack, 0);
  if (!step) return;
  // Both callbacks are attached before the tutorial is shown, so that its beginning cannot pass
  // unheard.
  step->OnlyOnBegin({tutorial, [] { LogPlayerEvent(AnalyticNameEvent::tutorial_pack_open); }});
  if (onTapped) step->OnlyOnEnd(onTapped);
  tutorial->ShowTutorialByID(TutorialId::kFirstPack);
}

bool PackOpening::HandOver() {
  // Sets the mark and reads its old value in one go. The first call gets false and goes on; a
  // second, say from a tap on skip just as the reveal ends, gets true and leaves without a second
  // log or popup.
  if (std::exchange(isHandedOver_, true)) return false;
  LogOpening();
  // A tutorial pack opened outside a match leads on to the main menu. Otherwise COUNT, which is no
  // real screen, is passed.
  const bool leadsHome = uiPackConfirmationParam.isTutorialPack && !SceneName::IsMatch();
  Manager()->ShowUI(UIIndex::UIClaimed,
                    UIClaimedParam{.lsIdCardCharacters = lsIDCharacters,
                                   .lsValueCardCharacters = lsCopies,
                                   .isShowBarControl = !uiPackConfirmationParam.isBought,
                                   .uiIndexShow = leadsHome ? UIIndex::UIMainMenu : UIIndex::COUNT});
  return true;
}

// Runs after TakePack has granted the cards, so the talent score logged is the one with the new
// cards counted in the save.
void PackOpening::LogOpening() const {
  const GameSave& save = CurrentSave();
  LogPlayerEvent(AnalyticNameEvent::pack_open,
                 {{AnalyticNameParameter::pack_details, save.arenaID + ":" + packGachaData->id},
                  {AnalyticNameParameter::pack_reward, Join(lsIDCharacters, ":")},
                  {AnalyticNameParameter::talent, GameUlti::GetTalentScore()}});
  if (uiPackConfirmationParam.isTutorialPack) LogOpenedSlots(save.numberCardUnlock);
}

}  // namespace qv
