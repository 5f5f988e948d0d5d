/*
 * Prepares the hub on each visit and keeps its badges up to date. OnSetUp first sets the bar,
 * features, leader and arena, then lets the tutorials, announcements and promotions compete for
 * one popup through isShowUIPopUp, and finally fills the deck, music, offers and bonus. The order
 * of these calls is the order of precedence. Between visits, observer events refresh the quest,
 * arena and daily reward badges.
 */
#include "game/menu/hub/UIMainMenu.h"

#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/cards/rules/Decks.h"
#include "game/data/GameManager.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/tables/ConfigStage.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/framework/screens/MenuParams.h"
#include "game/framework/screens/UIManager.h"
#include "game/match/showroom/ObjectRotator.h"
#include "game/menu/bar/BarControl.h"
#include "game/menu/hub/HubBadges.h"
#include "game/menu/hub/HubDeck.h"
#include "game/menu/hub/OfferColumn.h"
#include "game/menu/hub/OnlineBonusWidget.h"
#include "game/menu/hub/PreviewSong.h"
#include "game/progression/arena/ProgressionArena.h"
#include "game/services/analytics/GameAnalyticsManager.h"
#include "game/services/sound/Sounds.h"

namespace qv {
namespace {

constexpr double kReminderSeconds = 3;
constexpr double kCoinFlyDelay = 0.2;
/// How far the left column moves up when it has no remove-ads button.
constexpr float kColumnLift = 40;

}  // namespace

UIMainMenu* UIMainMenu::FindVisible() {
  const UIManager* menu = UIManager::Find();
  return menu ? menu->FindUIVisible<UIMainMenu>(UIIndex::UIMainMenu) : nullptr;
}

void UIMainMenu::Awake() {
  Listen(this, ObserverNameEvent::UPDATE_NOTIFY_QUEST, &UIMainMenu::NotifyQuestCallback);
  Listen(this, ObserverNameEvent::UPDATE_ARENA_REWARD, &UIMainMenu::NotifyArena);
  Listen(this, ObserverNameEvent::NOTIFY_ONLINE_DAILY_REWARD, &UIMainMenu::NotifyDailyReward);
}

void UIMainMenu::Update() {
  if (Input::GetKeyDown(Key::F) && IsTester()) Screens()->ShowUI(UIIndex::UIOfferAdTrail);
  if (Input::GetKeyDown(Key::D) && IsTester()) Screens()->ShowUI(UIIndex::UIOfferIAPTrail);
}

void UIMainMenu::OnSetUp(const UIParamRef& param) {
  GameSave& save = CurrentSave();
  // Frees the popup for this visit. It has to come before the Show calls below, which read and
  // clear the flag.
  isShowUIPopUp = true;
  // A launch that never reached its match leaves these behind.
  save.isHardMode = save.isTrySong = false;
  CountdownManager::Instance()->InitQuest();
  // With the last arena there may be nothing further to reach; UpdateInfoArena and
  // CheckShowNewArena both handle a next arena that is no step up.
  const ArenaData& nextArena = ConfigArena::Instance()->GetNextArena(save.arenaID);

  ShowBar();
  ShowFeatures();
  ShowLeader();
  UpdateInfoArena(ConfigArena::Instance()->GetArenaDataById(save.arenaID), nextArena);

  ShowFirstSteps();
  ShowArenaUnlock(nextArena);
  ShowCardUnlock();
  ShowMilestones(nextArena);
  ShowPromotions();
  // Comes after the steps that can take the popup, since the reminder shows only if it is still
  // free.
  ShowReminder();
  // The exchange clears the flag as it is read, so the coins of one match fly on one visit only.
  if (std::exchange(save.showFlyCoinGameplay, false)) ShowCoinFlyAnim();
  if (param.OrDefault<UIMainMenuParam>()->isShowCoin) ShowCoinFlyAnim();

  deck->Show();
  previewSong->GetRandomSongPlay();
  NotifyArena();
  NotifyQuestCallback();
  NotifyDailyReward();
  // The flag goes in by reference. An offer that opens its popup clears it and so holds back the
  // online bonus below.
  offers->CreateOffer(isShowUIPopUp);
  ShowSeasonEffect();
  CountdownManager::Instance()->InitTimeDailyReward();
  // Without remote values, the call above is the first to start the countdown.
  onlineBonus->ShowIconOnlineBonus();
  // Has to follow ShowIconOnlineBonus, which resets the claim mark that this check reads.
  ShowOnlineBonusIfDue();
}

void UIMainMenu::ShowBar() {
  BarControl& bar = *BarControl::Find();
  bar.SetActive(true);
  bar.EnableBar(true);
  bar.SetTabMenuIndex(TabIndex::HomeTab);
}

void UIMainMenu::ShowFeatures() {
  const GameSave& save = CurrentSave();
  UpdateStatusRemoveAds();
  goBtnBattle->SetActive(save.countPlayGame >= ConfigDefault::Instance()->numberPVETutorial);
  goArena->SetActive(save.numberCardUnlock >= kSlotsAfterFirstPack);
  for (int index = 0; index < Count(lsGoLeftFeatures); ++index) {
    // The index is the threshold: at countStartNewFeature 1 the features 0 and 1 show, and a
    // negative count hides them all.
    lsGoLeftFeatures[index]->SetActive(save.countStartNewFeature >= index);
  }
  EnableGoPVP(false);
  uuidTxt->SetText(save.uuID);
}

void UIMainMenu::ShowLeader() {
  const GameSave& save = CurrentSave();
  const bool hasLeader = save.numberCardUnlock >= 1;
  transCharacter->SetActive(hasLeader);
  // Without an unlocked card there is no leader to load, so the deck is not even read.
  if (!hasLeader) return;
  Node* leader = GameManager::Instance()->gameUlti->LoadCharacterLeaderMainMenu(DeckCards(save.idDeck).at(0));
  leader->GetOrAdd<ObjectRotator>();
}

// The bar runs towards the next arena's trophies only if they exceed this one's. With 100 here and
// 200 next, the goal is 200; with 200 for both, the bar is full and the label shows the bare
// trophy count.
void UIMainMenu::UpdateInfoArena(const ArenaData& arenaData, const ArenaData& nextArenaData) {
  ProgressionArena& widget = *goArena->Get<ProgressionArena>();
  widget.txtArena->SetText(arenaData.arenaName);
  imgArena->SetSprite(ConfigStage::Instance()->GetStageDataByArenaID(arenaData.arenaID).spriteStage);
  if (arenaData.trophyUnlock < nextArenaData.trophyUnlock) {
    widget.ShowProgress(CurrentSave().trophy, nextArenaData.trophyUnlock);
  } else {
    widget.txtProgress->SetText(std::to_string(CurrentSave().trophy));
    widget.imgProgress->SetFillAmount(1);
  }
}

void UIMainMenu::UpdateStatusRemoveAds() {
  const GameSave& save = CurrentSave();
  const bool isOffered =
      save.countPlayGame > RemoteConfigManager::configAds.countShowInterFirstPlay && !save.isRemoveAds;
  goRemoveAds->SetActive(isOffered);
  leftFeatureLayoutGroup->EditSettings().padding.top = isOffered ? 0 : -kColumnLift;
}

void UIMainMenu::EnableGoPVP(bool show) { goGoPVP->SetActive(show); }

void UIMainMenu::ShowReminder() {
  const int openSlots = CurrentSave().numberCardUnlock;
  const Action hide{this, &UIMainMenu::HideReminder};
  // Drops the hide call of an earlier visit, which could otherwise cut this reminder short.
  CancelCall(hide);
  // Meant for a deck that is partly open: at least two slots, but not all of them.
  goRemind->SetActive(isShowUIPopUp && openSlots > 1 && openSlots < kDeckSlots);
  CallAfter(kReminderSeconds, hide, TimeBase::Real);
}

void UIMainMenu::HideReminder() { goRemind->SetActive(false); }

void UIMainMenu::ShowCoinFlyAnim() {
  const auto fly = [this] {
    GameUlti::PlayAnimationCurrencyFly("Coin", goArena->Get<ProgressionArena>()->txtArena->GetNode());
  };
  CallAfter(kCoinFlyDelay, {this, fly}, TimeBase::Real);
}

void UIMainMenu::ShowSeasonEffect() {
  for (int type = 0; type < Count(lsVFXSpecialSeasonals); ++type) {
    // At most one effect is on, the one whose position equals the season's type. A type outside
    // the list leaves all of them off.
    lsVFXSpecialSeasonals[type]->SetActive(type == CurrentSave().typeQuest);
  }
}

void UIMainMenu::NotifyArena() { goNotifyArena->SetActive(HasArenaRewardToClaim(CurrentSave())); }

void UIMainMenu::NotifyQuestCallback() { goNotifyQuest->SetActive(HasQuestRewardToClaim(CurrentSave())); }

void UIMainMenu::NotifyDailyReward() { goNotifyDailyQuest->SetActive(HasLoginRewardToClaim(CurrentSave())); }

}  // namespace qv
