#include "game/app/Services.h"

#include "engine/scene/Node.h"
#include "game/data/remote/RemoteConfigManager.h"

namespace qv {
namespace {

struct RemoteFetch : Component {
  void Start() override {
    RemoteConfigManager::SetupDefaultConfigs();
    remote.FetchData({});
  }

  RemoteConfigManager remote;
};

}  // namespace

void AddServiceComponents(Node& root) { root.AddChild("Cloud")->Add<RemoteFetch>(); }

void StartServices(bool /*isLowDevice*/) {}

void LogGameStart() {}

bool IsCloudReady() { return true; }

void SetTestDevice(bool /*isTester*/) {}

void LogIdentity() {}

}  // namespace qv
