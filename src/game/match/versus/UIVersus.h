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

/// Opens the versus screen with the player's chosen deck.
void ShowVersus();
/// A band of one goes straight to the battle's song. Any other meets its rival first, which needs the network.
void MeetRival();

}  // namespace qv
