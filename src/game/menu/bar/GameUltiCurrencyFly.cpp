/*
 * Sends a currency from a node to its counter in the top bar, with the gem sound on arrival
 * whichever currency it is.
 */
#include <array>

#include "engine/core/Strings.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/screens/UIManager.h"
#include "game/framework/widgets/CoinsManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/services/sound/Sounds.h"

namespace qv {

void GameUlti::PlayAnimationCurrencyFly(std::string_view data, Node* transStartPos) {
  const UIManager* menu = UIManager::Find();
  // Does nothing unless the menu, its bar and its coins manager are all there.
  if (!menu || !menu->barControl || !menu->coinsManager) return;
  BarControl* bar = menu->barControl;
  const std::array counters{std::pair{"Coin", bar->transCoin.Get()}, std::pair{"Gem", bar->transGem.Get()},
                            std::pair{"AdTicket", bar->transAdTicket.Get()}};
  // The first match in array order wins, so "GemCoin" goes to the coin counter.
  const auto found = std::ranges::find_if(counters, [&](const auto& entry) { return Contains(data, entry.first); });
  if (found == counters.end() || !found->second) return;
  const auto onArrived = [bar] {
    bar->UpdateInfo();
    PlaySound(SoundIndex::CollectGem);
  };
  menu->coinsManager->SetTarget(transStartPos, found->second, found->first, {bar, onArrived});
}

}  // namespace qv
