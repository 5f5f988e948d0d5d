#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace qv {

class NodeSpec;
class UIParticles;
struct Sprite;

enum class FlyAnimItemIndex {
  Coin,
  Gem,
  AdTicket,
  Coin_Xmas,
  Coin_LunarNY,
  Coin_Valentine,
  Coin_Normal_1,
  Coin_Normal_2,
  Coin_Normal_3,
  Coin_WMDay,
  Coin_Easter,
};

struct FlyAnimData {
  const Sprite* texture = nullptr;
  float sizeAnim = 0;
};

/// Flies a burst of rewards to the counter that they add to: over the screens to a counter in sight, and behind them
/// with the counter while a popup lies over it, so that they never cross the popup's words.
class CoinsManager : public Component {
 public:
  /// `callback` runs when the last one arrives, or when the next flight starts.
  void SetTarget(Node* start, Node* target, std::string_view item, Action callback = {});
  /// `Coin` for a text that names none.
  static FlyAnimItemIndex GetItemTypeFromString(std::string_view text);

  Ref<UIParticles> coinAnim;
  /// By `FlyAnimItemIndex`.
  std::vector<FlyAnimData> lsFlyAnimDatas;
  /// Flashes on the counter.
  Ref<Node> goVFX;

  /// A popup may open or close during a flight.
  void LateUpdate() override;

 private:
  void OnArrived();
  /// Over the screens, or behind them, as the counter is seen or not.
  void Lay();

  Action pendingCallback;
  Ref<Node> target_;
};

/// A layer above the scene's screens: `Embed(CoinsView).Into(manager.coinsManager)`.
NodeSpec CoinsView(CoinsManager& coins);

}  // namespace qv
