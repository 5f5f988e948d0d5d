#pragma once

#include <optional>
#include <string_view>

#include "game/framework/Singleton.h"

namespace qv {

/// The second analytics service. An event that lacks a required text is skipped with a warning, and a failure of the
/// service never reaches the caller.
class TDAnalytic : public SingletonMono<TDAnalytic> {
 public:
  void Awake() override;
  /// Starts the service.
  void OnInit();

  static void TrackFtueStep(std::string_view step);
  static void TrackGameStart(std::string_view mode, std::string_view screen, std::string_view songId,
                             std::string_view songName);
  static void TrackGameResult(std::string_view mode, std::string_view status, std::string_view songId,
                              std::string_view songName, float playtimeSeconds, int rankIndex,
                              std::optional<int> score = {}, std::optional<int> coinEarned = {});
  static void TrackRwPrompt(std::string_view item);
  static void TrackRwClick(std::string_view item);
  static void TrackIapPrompt(std::string_view item, std::string_view buyPosition);
  static void TrackIapPurchase(std::string_view item, std::string_view buyPosition);
  static void TrackAdImpression(std::string_view adType, std::string_view adNetwork);
};

}  // namespace qv
