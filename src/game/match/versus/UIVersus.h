#pragma once

#include <vector>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class CardListItem;
class Image;
class Label;
class NodeSpec;

/// Draws the battle's opponent and shows both teams for a moment, on the way to the battle's song.
class UIVersus : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;

  Ref<Label> txtNameTeamA, txtNameTeamB;
  std::vector<Ref<CardListItem>> lsCardsTeamA, lsCardsTeamB;
  /// The dancers of the first slots, full length.
  std::vector<Ref<Image>> lsFiguresTeamA, lsFiguresTeamB;

 private:
  Routine MoveOn();
};

NodeSpec VersusView(UIVersus& ui);

}  // namespace qv
