#pragma once

#include <memory>
#include <vector>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Label;
class NodeSpec;
class SlotCardLibraryItem;
class UIParticles;
struct CharacterUnlockedData;
struct MegaSaleOfferData;
struct UICardDetailParam;

/// Plays back a card's latest level-up. That is already paid and saved, so the screen may be hidden at any moment.
class UILevelUp : public BaseUI {
 public:
  /// Seconds for which the card gathers power, and then for which its copies drain.
  static constexpr float kGatherSeconds = 1;
  static constexpr float kDrainSeconds = 1.5f;

  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;
  void OnDisable() override;

  void OnSkipClicked();
  /// Buys the card's next level too.
  void OnUpgradeClicked();
  void ShowButtonContinue();
  /// 0 is the count of the copies, 1 to 3 the stats.
  void PlaySoundFXUpgrade(int index);
  void UpdateCoinCallback();

  Ref<Label> txtName, txtVocal, txtVisual, txtDance, txtPrice;
  Ref<Node> goContent, goBtnContinue, goTextContinue, goBtnUpgrade, goBtnSkip, goHeadline;
  /// Trembles while the copies drain.
  Ref<Node> transCard;
  Ref<SlotCardLibraryItem> slotCardLibraryItem;
  /// Vocal, visual, dance.
  std::vector<Ref<Node>> lsGoStats;
  Ref<UIParticles> fxPower, fxStar, fxShockwave, fxSparks;
  /// By rarity.
  std::vector<Ref<Node>> lsFXAuras;

 private:
  void HideResult();
  void ShowCardBefore();
  void ColorEffects();
  Routine PlayLevelUp();
  Routine DrainCopies();
  void ShowNewLevel();
  Routine PlayAnimationStat();
  void ShowStatRow(int row);
  void StopAnimation();

  std::shared_ptr<UICardDetailParam> uiCardDetailParam;
  std::shared_ptr<CharacterUnlockedData> characterUnlockedData;
  /// Made by this opening, and shown when it closes.
  std::shared_ptr<MegaSaleOfferData> megaSaleOfferData;
  RoutineHandle upgradeSeq;
  int valueCoin = 0;
  bool canUpgradeMore = false;
};

NodeSpec LevelUpView(UILevelUp& ui);

}  // namespace qv
