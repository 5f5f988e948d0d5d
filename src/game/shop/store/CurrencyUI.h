#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace qv {

class Image;

/// A small picture of gems or coins.
class CurrencyUI : public Component {
 public:
  Ref<Image> imgCurrency;

  /// Any id but "Gem" shows the coin.
  void OnSetup(std::string_view idCurrency);
};

}  // namespace qv
