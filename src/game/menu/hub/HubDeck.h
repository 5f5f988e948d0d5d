#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qv {

class DeckLineUpItem;
class Label;
class SlotCardGameItem;

/// The hub's panel of the chosen deck and its talent.
class HubDeck : public Component {
 public:
  void Awake() override;
  void Show();

  std::vector<Ref<DeckLineUpItem>> deckLineUpItems;
  std::vector<Ref<SlotCardGameItem>> slotCardGameItems;
  Ref<Label> txtTalent, txtBonus;

 private:
  void OnDeckChosen(int idDeck);
  void UpdateTalentScore();
};

}  // namespace qv
