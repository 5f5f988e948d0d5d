#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

struct CardGraphicData {
  std::string cardID;
  std::string spriteCard;
  QV_FIELDS(cardID, spriteCard)
};

/// One row for each card; it is also the list of avatars.
struct ConfigCardGraphic {
  std::vector<CardGraphicData> lsCardGraphicDatas;
  QV_FIELDS(lsCardGraphicDatas)

  static const ConfigCardGraphic* Instance();

  const CardGraphicData& GetCardGraphicDataByID(std::string_view cardID) const;
  /// The id of a card up to the player's arena.
  const std::string& GetRandomCard() const;
  /// The picture of such a card.
  const std::string& GetRandomAvatar() const;
};

}  // namespace qv
