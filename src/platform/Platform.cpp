/*
 * Builds the platform's services in one constructor and publishes the finished object for
 * `Platform::Get`. Gaps in the options are filled first, so what follows can count on a clock, a
 * disk, a desktop and a data folder. Each service is then handed the ones it needs, such as files,
 * events or network, which makes the order of construction binding. On the way out, pending
 * settings are written while the file store still exists.
 */
#include "platform/Platform.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/ads/PlaceholderAds.h"
#include "platform/clock/WallClock.h"
#include "platform/desktop/Desktop.h"
#include "platform/device/DeviceInfo.h"
#include "platform/events/AttributionService.h"
#include "platform/events/CloudService.h"
#include "platform/events/EventLog.h"
#include "platform/events/TrackingService.h"
#include "platform/files/Disk.h"
#include "platform/files/FileStore.h"
#include "platform/files/FolderLock.h"
#include "platform/net/Network.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/remote/LocalValueHost.h"
#include "platform/remote/RemoteValueService.h"
#include "platform/remote/WebValueHost.h"
#include "platform/settings/SettingsStore.h"
#include "platform/store/Currency.h"
#include "platform/store/TestStore.h"

namespace qv {
namespace {

// Does not own the platform. It is set as the constructor's last step, so a platform whose
// construction throws is never published.
Platform* current = nullptr;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // `getenv` gives null for an unset variable, which a string cannot be built from. Unset and
  // empty are the same to the callers.
  return value ? value : "";
}

// The cloud service is not filled in here, because the local one needs the event log, which does
// not exist yet.
PlatformOptions WithDefaults(PlatformOptions options) {
  if (options.dataDir.empty()) options.dataDir = DefaultDataFolder();
  if (!options.clock) options.clock = std::make_shared<SystemClock>();
  if (!options.disk) options.disk = std::make_shared<Disk>();
  if (!options.desktop) options.desktop = std::make_shared<Desktop>();
  return options;
}

// Reads the network, or else the files, clock and perhaps device, from a platform still under
// construction, so those members must be set before it is called.
std::unique_ptr<RemoteValueHost> MakeValueHost(Platform& platform) {
  const PlatformOptions& options = platform.Options();
  if (!options.host.empty()) return std::make_unique<WebValueHost>(platform.Net());
  return std::make_unique<LocalValueHost>(platform.Files(), platform.Clock(),
                                          options.tester ? &platform.Device() : nullptr);
}

}  // namespace

std::string DefaultDataFolder() {
  const std::string dataHome = Environment("XDG_DATA_HOME");
  // A relative or unset XDG_DATA_HOME is passed over, as the XDG rules ask. With HOME at
  // /home/player the result is /home/player/.local/share/quavelo.
  return (dataHome.starts_with('/') ? dataHome : Environment("HOME") + "/.local/share") + "/quavelo";
}

Platform::Platform(PlatformOptions options) : options_(WithDefaults(std::move(options))) {
  // The lock comes before the file store, so a folder that is in use stops start-up before the
  // store is made.
  lock_ = std::make_unique<FolderLock>(options_.dataDir);
  files_ = std::make_unique<FileStore>(options_.dataDir, options_.disk);
  events_ = std::make_unique<EventLog>(*files_, Clock());
  network_ = std::make_unique<Network>(options_.host, Clock());
  cloud_ = options_.cloud ? options_.cloud : MakeLocalCloud(*events_);
  tracking_ = MakeLocalTracking(*events_);
  attribution_ = MakeLocalAttribution(*events_);
  ads_ = std::make_unique<PlaceholderAds>(*network_);
  store_ = std::make_unique<TestStore>(CurrencyOfLocale(MonetaryLocale()), *files_);
  settings_ = std::make_unique<SettingsStore>(*files_);
  // Detection takes the settings, so the settings store must already exist.
  device_ = std::make_unique<DeviceInfo>(DeviceInfo::Detect(*settings_));
  notifications_ = std::make_unique<NotificationCenter>(*files_);
  remote_ = std::make_unique<RemoteValueService>(MakeValueHost(*this), Clock());
  current = this;
}

Platform::~Platform() {
  settings_->WritePending();
  // A platform made later may have taken this place, and its pointer must stay.
  if (current == this) current = nullptr;
}

Platform& Platform::Get() {
  if (!current) throw std::logic_error("the platform is used before start-up has made it");
  return *current;
}

std::string Platform::ServiceKey(std::string_view name) const {
  const auto found = options_.serviceKeys.find(name);
  return found == options_.serviceKeys.end() ? std::string() : found->second;
}

}  // namespace qv
