#pragma once

#include <string>
#include <vector>

#include "game/framework/Singleton.h"

namespace qv {

/// Decides at the end of a match which offers are due. All its state is in the save, which it leaves to be written.
class OfferManager : public SingletonMono<OfferManager> {
 public:
  void Awake() override;

  /// Creates the next trail offer once enough matches have been played without one.
  void CheckAndShowOfferTrail();
  /// Whether the player has earned a mega sale; the caller creates it.
  bool CheckAndShowMegaSale() const;

  /// Places an icon in the hub for each trail offer held.
  void InitOffer();
  /// `index` is a `TrailOfferType`. Does nothing while the hub is not showing.
  void ShowTrailOfferIcon(int indexOffer, int index);

  /// The icons' templates, by `TrailOfferType`.
  std::vector<std::string> lsTemplateTrails;
};

}  // namespace qv
