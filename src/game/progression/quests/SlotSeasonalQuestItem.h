#pragma once

#include "game/progression/quests/QuestCell.h"

namespace qv {

/// The row of a seasonal quest.
class SlotSeasonalQuestItem : public QuestCell {
 public:
  void OnSetup(int id) override;
  void OnClaimClicked() override;
  void OnGoClicked() override;
};

}  // namespace qv
