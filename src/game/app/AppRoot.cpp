/*
 * Builds the "GameManager" node, which holds the managers, the services and the layers over every
 * scene, and brings them up. `BuildRoot` is common to both ways in. `BuildLoadingScene` adds the
 * loading screen and the debug objects and leaves the start to `InitApplication`, while
 * `StartWithoutLoadingScreen` builds and starts in one go. Either way the root must stand before
 * the services start, and they start before `GameManager::Init`.
 */
#include "game/app/AppRoot.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIParticles.h"
#include "game/app/LoadingScene.h"
#include "game/app/PermissionPrompt.h"
#include "game/app/SaveNotice.h"
#include "game/app/Services.h"
#include "game/app/console/CheatCommands.h"
#include "game/app/console/DebugConsole.h"
#include "game/app/console/UICheat.h"
#include "game/data/GameManager.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/framework/pools/PoolManager.h"
#include "game/framework/widgets/NeverSleep.h"
#include "game/match/conductor/ChartChoice.h"
#include "game/services/bundles/AssetBundleManager.h"
#include "game/services/notifications/NotificationController.h"
#include "game/services/sound/SoundManager.h"
#include "game/services/time/GeoIPFetcher.h"
#include "game/services/time/GetNTPTime.h"
#include "game/services/time/ServerTimeFetcher.h"
#include "game/theme/Kit.h"
#include "platform/Platform.h"
#include "platform/device/AndroidChipsetInfo.h"
#include "platform/device/DeviceInfo.h"

namespace qv {
namespace {

// The layers that lie over every scene.
constexpr int kLoadingOrder = 1000;
// The numbers rank the layers: the prompt lies over the save notice, both lie over the debug
// panel, and the touch effect lies over them all.
constexpr int kDebugOrder = 2000;
constexpr int kSaveNoticeOrder = 2400;
constexpr int kPromptOrder = 2500;
constexpr int kTouchEffectOrder = 3000;

constexpr int kLowDeviceMemoryMb = 3072;
/// The songs that a first match can have without a download.
constexpr int kTutorialSongs[] = {501, 602};

Node& AddLayer(Node& root, std::string name, int sortingOrder) {
  Node& layer = *root.AddChild(std::move(name));
  layer.Add<Canvas>(sortingOrder);
  return layer;
}

// A ring and six sparks, each let out in a single burst at time 0. The ring grows from 0.2 of its
// size to the whole, 30 to 150, and fades out within 0.3 seconds; the sparks slow down under drag
// and shrink to nothing. Neither plays when enabled, so whoever holds the effect has to set it
// off.
NodeSpec TouchEffect() {
  const auto emitting = [](ParticleSettings settings) {
    // The settings are captured by value, as this runs when the node is built, after `emitting`
    // has returned.
    return NodeSpec().Size(0).With<UIParticles>([settings](UIParticles& particles) {
      particles.emitter.settings = settings;
      particles.playOnEnable = false;
      particles.useRealTime = true;
    });
  };
  return emitting({.picture = Sprite::Find("shockwave"),
                   .duration = 0,
                   .bursts = {{.time = 0, .count = 1}},
                   .lifetime = 0.3f,
                   .speed = 0,
                   .size = 150,
                   .sizeOverLife = {0.2f, 0.8f, 1},
                   .colorOverLife = {palette::kCyan, palette::kCyan.WithAlpha(0)}})
      .Child(emitting({.picture = Sprite::Find("spark_star"),
                       .duration = 0,
                       .bursts = {{.time = 0, .count = 6}},
                       .lifetime = {0.3f, 0.45f},
                       .speed = {300, 520},
                       .size = {20, 34},
                       .spin = {-200, 200},
                       .drag = 6,
                       .colors = {palette::kGold, palette::kPink, kWhite},
                       .sizeOverLife = {1, 1, 0}}))
      .Named("Touch")
      .MeantToOverlap("it rings the finger for a moment, over whatever was touched");
}

// The notification controller is only added here. Its `SetUp` comes in `InitApplication`, so a
// root started without the loading screen has the component but never sets it up from here.
void AddOwnServices(Node& root) {
  root.AddChild("Observer")->Add<Observer>();
  root.AddChild("Sound")->Add<SoundManager>();
  root.AddChild("Pools")->Add<PoolManager>();
  root.AddChild("Bundles")->Add<AssetBundleManager>();
  root.AddChild("Notifications")->Add<NotificationController>();
  Node& time = *root.AddChild("Time");
  time.Add<ServerTimeFetcher>();
  time.Add<GetNTPTime>();
  time.Add<GeoIPFetcher>();
}

// The layer is switched off before anything goes under it, and the console is off in its own right
// as well: switching on the returned layer brings up the panel, with the console still closed.
Node* AddDebugObjects(Node& root) {
  Node& debug = AddLayer(root, "Debug", kDebugOrder);
  debug.SetActive(false);
  Node& console = *debug.AddChild("Console");
  CheatCommands::Register(console.Add<DebugConsole>()->commands);
  // The panel's button opens it.
  console.SetActive(false);
  Embed(CheatView).BuildUnder(debug);
  return &debug;
}

// Handed to `Node::Create` to fill the new root. `GameUlti` has to be added before the touch
// effect is built, because `Into` puts the finished particles into its `touchParticle`.
void BuildRoot(Node& root) {
  root.Add<GameManager>();
  GameUlti& utilities = *root.Add<GameUlti>();
  for (const int idSong : kTutorialSongs) utilities.lsSongTutorials.push_back(LoadSongChart(idSong));
  root.Add<NeverSleep>();
  AddOwnServices(root);
  AddServiceComponents(root);
  Embed(SaveNoticeView).BuildUnder(AddLayer(root, "SaveNotice", kSaveNoticeOrder));
  Embed(PermissionPromptView).BuildUnder(AddLayer(root, "PermissionPrompt", kPromptOrder));
  TouchEffect().Into(utilities.touchParticle).BuildUnder(AddLayer(root, "TouchEffect", kTouchEffectOrder));
}

}  // namespace

// Only this way in makes the debug objects. The loading screen keeps their layer in `goDebug`, as
// it starts out inactive and something must hold it to switch it on.
void BuildLoadingScene(Node& sceneRoot) {
  Node& root = *Node::Create("GameManager", &sceneRoot, BuildRoot);
  Node& loading = AddLayer(root, "LoadingScene", kLoadingOrder);
  LoadingScene& screen = *loading.Add<LoadingScene>();
  LoadingSceneView(screen).BuildUnder(loading);
  screen.goDebug = AddDebugObjects(root);
}

void StartWithoutLoadingScreen() {
  // The root goes straight under the kept scene, so loading a tool scene does not take it down.
  Node::Create("GameManager", Scenes::Kept()->Root(), BuildRoot);
  // This is the place of `IsLowDevice`'s answer: the device counts as strong enough, and neither
  // its memory nor its chipset is looked up.
  StartServices(false);
  GameManager::Instance()->Init();
}

bool IsLowDevice(int systemMemoryMb, const std::string& chipset) {
  // Both must hold. A listed chipset with 3072 MB is low, the same one with 4096 MB is not, and
  // neither is an unlisted one with 2048 MB. The list is consulted only when the memory is small
  // enough.
  return systemMemoryMb <= kLowDeviceMemoryMb && Contains(ConfigDefault::Instance()->lsNameChipLowDevices, chipset);
}

void InitApplication() {
  // Comes first, so that the log is already off while the services start.
  Log::SetEnabled(false);
  StartServices(IsLowDevice(Platform::Get().Device().systemMemoryMb, AndroidChipsetInfo::GetChipsetName()));
  GameManager::Instance()->Init();
  NotificationController::Instance()->SetUp();
}

}  // namespace qv
