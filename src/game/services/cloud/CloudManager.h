#pragma once

#include <string>

#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/remote/UserSegment.h"
#include "game/framework/Singleton.h"
#include "platform/events/CloudService.h"

namespace qv {

class IService {
 public:
  virtual void Initialize() = 0;

 protected:
  ~IService() = default;
};

/// Starts the cloud platform and the fetch of the remote values. All of it runs on the main thread.
class CloudManager : public SingletonMono<CloudManager>, public IService {
 public:
  static constexpr auto USER_TYPE_KEY = "USER_TYPE";
  static constexpr auto USER_TYPE_TEST = "test";
  static constexpr auto USER_TYPE_PROD = "prod";
  static constexpr auto USER_TYPE_PAID = kPaidSegment;
  static constexpr auto USER_SEGMENT_KEY = kUserSegmentKey;

  bool isLoaded = false;
  /// The fetch has ended in any way, or the start-up has given up.
  bool IsRemoteConfigReady = false;
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  RemoteConfigManager remoteConfigManager;

  void Awake() override;
  void Initialize() override;
  /// True 10 s after the start at the latest.
  bool IsCloudReady() const { return isLoaded && IsRemoteConfigReady; }
  /// Registers the built-in remote values and fetches the host's.
  void InitializeCloud();
  void FetchData(Action successCallback);
  void SetTestDevice(bool isTest);

 private:
  Routine WaitForUserSegmentAsync(double timeoutSeconds);
  void InitCloud();
  void OnDependenciesChecked(DependencyStatus status);
  void OnAcquisitionTimeout();
  void MarkReady();
};

}  // namespace qv
