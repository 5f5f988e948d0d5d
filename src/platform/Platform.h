#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

class AdNetwork;
class AppStore;
class AttributionService;
class CloudService;
class Desktop;
class Disk;
class EventLog;
class FileStore;
class FolderLock;
class Network;
class NotificationCenter;
class RemoteValueService;
class SettingsStore;
class TrackingService;
class WallClock;
struct DeviceInfo;

struct PlatformOptions {
  /// Empty for `DefaultDataFolder()`.
  std::string dataDir;
  /// Where bundles, remote values and the server time come from; empty for the local host.
  std::string host;
  /// The local host lists this device as a tester.
  bool tester = false;
  /// The services' keys and unit ids by name. Never log them.
  std::map<std::string, std::string, std::less<>> serviceKeys;
  /// Stand-ins for the driver and the tests; empty for the machine's own.
  std::shared_ptr<WallClock> clock;
  std::shared_ptr<Disk> disk;
  std::shared_ptr<CloudService> cloud;
  /// Comes with the window; empty for one that only remembers what it is asked.
  std::shared_ptr<Desktop> desktop;
};

/// "quavelo" in the user's data home.
std::string DefaultDataFolder();

/// The device and the outside world. Start-up constructs one, which must outlive every scene.
class Platform {
 public:
  /// Throws `std::runtime_error`, worded for the player, when the data folder is in use or cannot be opened.
  explicit Platform(PlatformOptions options);
  /// Waits until all that was written would survive a power cut.
  ~Platform();

  static Platform& Get();

  const PlatformOptions& Options() const { return options_; }
  /// Empty when the key was not given.
  std::string ServiceKey(std::string_view name) const;

  EventLog& Events() { return *events_; }
  CloudService& Cloud() { return *cloud_; }
  TrackingService& Tracking() { return *tracking_; }
  AttributionService& Attributions() { return *attribution_; }
  AdNetwork& Ads() { return *ads_; }
  AppStore& Store() { return *store_; }

  FileStore& Files() { return *files_; }
  SettingsStore& Settings() { return *settings_; }
  WallClock& Clock() { return *options_.clock; }
  DeviceInfo& Device() { return *device_; }
  Network& Net() { return *network_; }
  NotificationCenter& Notifications() { return *notifications_; }
  RemoteValueService& Remote() { return *remote_; }
  Desktop& GetDesktop() { return *options_.desktop; }

 private:
  // Services end in the reverse of this order, so each may use those above it.
  PlatformOptions options_;
  std::unique_ptr<FolderLock> lock_;
  std::unique_ptr<FileStore> files_;
  std::unique_ptr<EventLog> events_;
  std::unique_ptr<Network> network_;
  std::shared_ptr<CloudService> cloud_;
  std::shared_ptr<TrackingService> tracking_;
  std::shared_ptr<AttributionService> attribution_;
  std::unique_ptr<AdNetwork> ads_;
  std::unique_ptr<AppStore> store_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<DeviceInfo> device_;
  std::unique_ptr<NotificationCenter> notifications_;
  std::unique_ptr<RemoteValueService> remote_;
};

}  // namespace qv
