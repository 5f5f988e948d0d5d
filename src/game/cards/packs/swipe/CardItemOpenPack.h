#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/cast/cardart/SkeletonChangeSkin.h"

namespace qv {

/// A card made of several pieces of skeletal art, of which the first carries the picture.
class CardItemOpenPack : public Component {
 public:
  void OnSetup(std::string_view idCard, CharacterRarity characterRarity) {
    lsGoCards.at(0)->OnSetCard(idCard);
    for (SkeletonChangeSkin* piece : lsGoCards) piece->OnSetupFrame(characterRarity, false);
  }

  std::vector<Ref<SkeletonChangeSkin>> lsGoCards;
};

}  // namespace qv
