/*
 * Picks one of the top bar's counters by the word found in a data string and sends a currency
 * flight to it. The flight goes to the coins manager with a callback tied to the bar, which
 * refreshes the bar, plays the sound and then runs the caller's action.
 */
#include "game/menu/bar/CurrencyFlight.h"

#include <algorithm>
#include <array>

#include "engine/core/Strings.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/screens/UIManager.h"
#include "game/framework/widgets/CoinsManager.h"
#include "game/menu/bar/BarControl.h"

namespace qv {

void FlyToCounter(std::string_view data, Node* start, SoundIndex sound, Action onArrived) {
  const UIManager* menu = UIManager::Find();
  if (!menu || !menu->barControl || !menu->coinsManager) return;
  BarControl* bar = menu->barControl;
  // Order settles ties: data that holds both "Coin" and "Gem" goes to the coin counter, and if
  // that node is null nothing flies, even though the gem's exists.
  const std::array counters{std::pair{"Coin", bar->transCoin.Get()}, std::pair{"Gem", bar->transGem.Get()},
                            std::pair{"AdTicket", bar->transAdTicket.Get()}};
  const auto found = std::ranges::find_if(counters, [&](const auto& entry) { return Contains(data, entry.first); });
  if (found == counters.end() || !found->second) return;
  // Captured by value, as the arrival may come after this function has returned.
  const auto arrive = [bar, sound, onArrived] {
    bar->UpdateInfo();
    PlaySound(sound);
    onArrived();
  };
  menu->coinsManager->SetTarget(start, found->second, found->first, {bar, arrive});
}

void GameUlti::PlayAnimationCurrencyFly(std::string_view data, Node* transStartPos) {
  FlyToCounter(data, transStartPos, SoundIndex::CollectGem);
}

}  // namespace qv
