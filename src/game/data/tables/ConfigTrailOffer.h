#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

enum class TrailRewardIndex { Free, Ads, IAP };

struct TrailOfferConfigData {
  /// How the step is paid for.
  TrailRewardIndex trailRewardIndex = TrailRewardIndex::Free;
  int reward = 0;
  std::string idItem;
  QV_FIELDS(trailRewardIndex, reward, idItem)
};

/// The steps of the ads, purchase and hybrid ladders.
struct ConfigTrailOffer {
  std::vector<TrailOfferConfigData> lsAdsTrailOfferDatas;
  std::vector<TrailOfferConfigData> lsIAPTrailOfferDatas;
  std::vector<TrailOfferConfigData> lsHyperTrailOfferDatas;
  QV_FIELDS(lsAdsTrailOfferDatas, lsIAPTrailOfferDatas, lsHyperTrailOfferDatas)

  static const ConfigTrailOffer* Instance();
};

}  // namespace qv
