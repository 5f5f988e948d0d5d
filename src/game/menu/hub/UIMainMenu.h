#pragma once

#include <vector>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class HubDeck;
class Image;
class Label;
class LayoutGroup;
class NodeSpec;
class OfferColumn;
class OnlineBonusWidget;
class PreviewSong;
struct ArenaData;

/// The hub: the leader on her stage, the deck, the arena, and the two ways into a match. Each visit also opens the
/// onboarding step or the promotion that is due.
class UIMainMenu : public BaseUI {
 public:
  /// Null while the hub is not showing.
  static UIMainMenu* FindVisible();

  void Awake() override;
  void Update() override;
  void OnSetUp(const UIParamRef& param) override;

  /// The hand that points at the battle button.
  void EnableGoPVP(bool show);
  void UpdateInfoArena(const ArenaData& arenaData, const ArenaData& nextArenaData);
  void UpdateStatusRemoveAds();

  void OnSoloModeClicked();
  void OnStartPVPClicked();
  void OnArenaClicked();
  void OnTalentInfoClicked();
  void OnQuestClicked();
  void OnDailyRewardClicked();
  void OnOnlineBonusClicked();
  void OnSettingClicked();
  void OnSubscriptionClicked();
  void OnRemoveAdsClicked();
  void OnCharacterClicked(bool isHeld);
  void CopyUUID();
  void OnAllSongClicked();
  void OnRecentSongClicked();
  void OnRecommendedClicked();
  void PlayAnimationTabClick(float x);

  /// The visit's one popup has not been taken yet.
  bool isShowUIPopUp = true;

  /// Carries a `ProgressionArena`.
  Ref<Node> goArena;
  /// The parent of the offer icons.
  Ref<Node> transContentOffer;

  Ref<HubDeck> deck;
  Ref<OfferColumn> offers;
  Ref<OnlineBonusWidget> onlineBonus;
  Ref<PreviewSong> previewSong;
  Ref<Image> imgArena;
  Ref<Node> goNotifyArena, goNotifyQuest, goNotifyDailyQuest;
  /// By the season's type.
  std::vector<Ref<Node>> lsVFXSpecialSeasonals;
  /// In the order in which they unlock.
  std::vector<Ref<Node>> lsGoLeftFeatures;
  Ref<LayoutGroup> leftFeatureLayoutGroup;
  Ref<Node> goRemoveAds;
  Ref<Node> goBtnBattle, goBtnSolo, transBtnStart, goGoPVP, goRemind;
  Ref<Node> transCharacter;
  /// The highlight of the song filters, in a view that has them.
  Ref<Node> rectHover;
  Ref<Label> uuidTxt;

 private:
  void ShowBar();
  void ShowLeader();
  void ShowFeatures();
  void ShowReminder();
  void HideReminder();
  void ShowCoinFlyAnim();
  void ShowSeasonEffect();
  void NotifyArena();
  void NotifyQuestCallback();
  void NotifyDailyReward();

  /// Takes the visit's popup when it is free and `isDue`.
  bool TakePopUp(bool isDue);
  void ShowFirstSteps();
  void ShowArenaUnlock(const ArenaData& nextArena);
  void ShowCardUnlock();
  void ShowMilestones(const ArenaData& nextArena);
  void ShowPromotions();
  void ShowOnlineBonusIfDue();
  void OpenOnlineBonus(bool isTapped);
};

NodeSpec MainMenuView(UIMainMenu& ui);

}  // namespace qv
