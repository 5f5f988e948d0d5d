#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/data/DirectionQuestEnum.h"
#include "game/progression/StatusAchievementItem.h"

namespace qv {

class NodeSpec;

/// What the rows of the daily and the seasonal quests share.
class QuestCell : public Component {
 public:
  void Awake() override;

  /// `id` is the quest's place in the save's list.
  virtual void OnSetup(int id) = 0;
  virtual void OnClaimClicked() = 0;
  virtual void OnGoClicked() = 0;

  StatusAchievementItem GetStatusAchievement() const { return quest_.status; }
  Node* GetTransBtnGo() const { return transBtnGo; }

  Ref<Image> imgIcon, imgIconToken;
  Ref<Label> txtTitle, txtReward;
  Ref<Node> transBtnGo;
  GoalDisplay goal;

 protected:
  /// A held quest together with its row of the table.
  struct Quest {
    int id = 0;
    std::string description;
    int progress = 0;
    int target = 0;
    StatusAchievementItem status = StatusAchievementItem::Go;
    int tokenReward = 0;
    std::string spriteIcon;
    DirectionQuestEnum directionQuest{};
  };

  void Show(Quest quest);
  void LogQuest(std::string_view event) const;
  /// Shows the claim that the save has just taken, and flies the tokens to the season's header.
  void PresentClaim();
  /// Leaves the quest screen for the place where this quest can be played.
  void FollowDirection();

  int idQuest = 0;
  Quest quest_;

 private:
  void Refresh() { OnSetup(idQuest); }
};

NodeSpec QuestRow(QuestCell& cell);

}  // namespace qv
