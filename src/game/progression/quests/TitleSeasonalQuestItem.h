#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace qv {

class Button;
class Image;
class Label;
class NodeSpec;
struct LevelSeasonalData;
struct SeasonLook;

/// The season's header: its name, its time left, and the level that the tokens fill.
class TitleSeasonalQuestItem : public Component {
 public:
  void Awake() override;
  void Update() override;

  void OnSetup();
  void UpdateSeasonalQuestProgress(bool animate);
  void ClaimSeasonalLevel();
  void OnInfoQuestClicked();

  Ref<Label> txtTitle, txtCountdown, txtProgress, txtReward;
  Ref<Image> imgProgress, imgReward;
  Ref<Node> goClaim;
  Ref<Button> goBtnReward;
  /// Where flying tokens land.
  Ref<Node> transIconToken;

 private:
  void ShowTokens();
  void PayLevel(const LevelSeasonalData& level);

  /// In seconds.
  double countdown = -1;
  Tween filling_;
};

NodeSpec SeasonHeaderView(TitleSeasonalQuestItem& item, SeasonLook look);

}  // namespace qv
