#pragma once

#include <string>
#include <string_view>

#include "game/data/tables/ConfigCardGraphic.h"

namespace qv {

/// The square close-up of a card's picture, for a `Portrait`.
inline std::string AvatarSprite(std::string_view idCard) {
  return "avatar_" + ConfigCardGraphic::Instance()->GetCardGraphicDataByID(idCard).cardID;
}

}  // namespace qv
