/*
 * Swaps the currency picture and its scale together, as the coin is shown at 0.6 of its native
 * size.
 */
#include "game/shop/store/CurrencyUI.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace qv {

void CurrencyUI::OnSetup(std::string_view idCurrency) {
  constexpr float kCoinScale = 0.6f;
  const bool isGem = idCurrency == "Gem";
  imgCurrency->SetSprite(isGem ? "gem" : "coin");
  imgCurrency->GetNode()->SetLocalScale(isGem ? 1 : kCoinScale);
  imgCurrency->SetNativeSize();
}

}  // namespace qv
