/*
 * Sorts the player into the paid or organic segment by the medium that the remote service reports,
 * and picks texts by that segment. The segment is shared static state, so SetAcquisitionSegment
 * has to run before GetValueBySegment can follow the reported medium.
 */
#include <map>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/remote/UserSegment.h"
#include "platform/Platform.h"
#include "platform/remote/RemoteValueService.h"

namespace qv {

void RemoteConfigManager::SetAcquisitionSegment(const Callback<std::string_view, std::string_view>& setUserProperty) {
  const RemoteValueService& service = Platform::Get().Remote();
  acquisitionSegment = ResolveSegment(service.GetText("utm_source"), service.GetText("utm_medium"));
  setUserProperty("user_segment", acquisitionSegment);
}

std::string RemoteConfigManager::ResolveSegment(std::string_view /*source*/, std::string_view medium) {
  // Only the whole word counts, in any case: "CPC" is paid, "cpc-video" is organic.
  return EqualsIgnoreCase(medium, "cpc") ? kPaidSegment : kOrganicSegment;
}

std::string RemoteConfigManager::GetValueBySegment(std::string_view json, std::string_view fallback) {
  std::map<std::string, std::string> values;
  if (const JsonResult result = FromJson(json, values); !result) {
    Log::Error("[Acquisition] GetValueBySegment error: {}", Join(result.problems, "; "));
    return std::string(fallback);
  }
  // Indexing adds an empty entry for an absent key, so absent and empty texts are both passed
  // over.
  for (const std::string& key : {acquisitionSegment, std::string("fallback")}) {
    if (!values[key].empty()) return values[key];
  }
  return std::string(fallback);
}

}  // namespace qv
