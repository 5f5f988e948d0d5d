/*
 * Runs the start of the cloud services and opens the gate that `IsCloudReady` reports.
 * `Initialize` arms a time-out and, at once or after a wait for the user segment, leads through
 * the dependency check to the fetch of the remote values. The end of the fetch, a failed check and
 * the time-out all lead to `MarkReady`, which may therefore run more than once.
 */
#include "game/services/cloud/CloudManager.h"

#include <utility>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/services/attribution/AttributionInit.h"
#include "game/services/cloud/TimeoutHelper.h"
#include "platform/Platform.h"
#include "platform/remote/RemoteValueService.h"
#include "platform/settings/SettingsStore.h"

namespace qv {
namespace {

constexpr double kStartTimeout = 10;
constexpr double kKnownSegmentDelay = 1.5;
constexpr double kSegmentTimeout = 5;

void SetUserType(std::string_view type) { Platform::Get().Cloud().SetUserProperty("user_type", type); }

}  // namespace

void CloudManager::Awake() {
  Scenes::KeepAcrossLoads(GetNode());
  // Set before `Initialize`, which sets off the fetch, so that its end is not missed.
  remoteConfigManager.onFetchEnded = {this, &CloudManager::MarkReady};
  Initialize();
}

void CloudManager::Initialize() {
  Log::Info("Initialize CloudManager");
  // Armed first, so the ten seconds also cover the segment wait of up to 5 s, the check and the
  // fetch.
  TimeoutHelper::RunTimeout(kStartTimeout, {this, &CloudManager::OnAcquisitionTimeout});
  SetUserType(Platform::Get().Settings().GetString(USER_TYPE_KEY, USER_TYPE_PROD));
  // Sent after the stored type, so for a paid player it replaces even "test".
  if (IsPaidUser()) SetUserType(USER_TYPE_PAID);
  if (StoredUserSegment().empty()) {
    StartRoutine(WaitForUserSegmentAsync(kSegmentTimeout));
  } else {
    CallAfter(kKnownSegmentDelay, {this, &CloudManager::InitCloud}, TimeBase::Real);
  }
}

void CloudManager::InitializeCloud() {
  Log::Info("InitializeCloud");
  // The gate stays shut for now: `IsRemoteConfigReady` still waits for the fetch or the time-out.
  isLoaded = true;
  RemoteConfigManager::SetupDefaultConfigs();
  FetchData({this, [] {
               Log::Info("Fetch Success");
               Platform::Get().Remote().Activate();
             }});
}

void CloudManager::FetchData(Action successCallback) { remoteConfigManager.FetchData(std::move(successCallback)); }

void CloudManager::SetTestDevice(bool isTest) {
  const char* type = isTest ? USER_TYPE_TEST : USER_TYPE_PROD;
  Platform::Get().Settings().SetString(USER_TYPE_KEY, type);
  SetUserType(type);
  Log::Info("User type: {}", type);
  Log::Info("The remote configuration follows it from the next start");
}

/// A segment that arrives during the wait counts from the next start.
Routine CloudManager::WaitForUserSegmentAsync(double timeoutSeconds) {
  // Read once, before the wait. If there is none yet, the full time passes and the type sent is
  // "prod".
  const AttributionInit* attribution = AttributionInit::Find();
  const std::string segment = attribution ? attribution->userSegment : "";
  if (segment.empty()) co_await RealSeconds(timeoutSeconds);
  SetUserType(Contains(segment, USER_TYPE_PAID) ? USER_TYPE_PAID : USER_TYPE_PROD);
  InitCloud();
}

void CloudManager::InitCloud() {
  Platform::Get().Cloud().CheckAndFixDependencies({this, &CloudManager::OnDependenciesChecked});
}

void CloudManager::OnDependenciesChecked(DependencyStatus status) {
  CloudService& cloud = Platform::Get().Cloud();
  cloud.EnableAnalyticsCollection();
  dependencyStatus = status;
  if (status != DependencyStatus::Available) {
    // No fetch will follow, so the gate opens here; whoever waits on `IsCloudReady` would
    // otherwise be held until the time-out.
    MarkReady();
    return Log::Error("The cloud services cannot start: {}", EnumName(status));
  }
  InitializeCloud();
  cloud.ReportUncaughtExceptionsAsFatal();
  Log::Info("Cloud services: {}", EnumName(status));
}

void CloudManager::OnAcquisitionTimeout() {
  MarkReady();
  Log::Info("[Timeout] Acquisition timeout reached after 10s");
}

void CloudManager::MarkReady() {
  isLoaded = true;
  IsRemoteConfigReady = true;
}

}  // namespace qv
