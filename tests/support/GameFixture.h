#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/GameManager.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/framework/Observer.h"
#include "platform/Platform.h"
#include "platform/clock/WallClock.h"
#include "platform/files/FileStore.h"
#include "support/FaultyDisk.h"
#include "support/TempFolder.h"

namespace qv {

/// A test inside a launched game: an engine with an empty scene, a platform on a temporary folder, the tables, the
/// built-in remote values and a new player's save, which `CurrentSave()` gives.
class GameFixture : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  /// Counts the notices of one topic.
  class Notices : public Object {
   public:
    explicit Notices(std::string_view topic) {
      Observer::Instance()->AddObserver(topic, {this, [this] { ++count; }});
    }
    int count = 0;
  };

  GameFixture() {
    Log::SetEnabled(false);
    Launch();
  }
  ~GameFixture() override {
    Quit();
    Log::SetEnabled(true);
  }

  /// Starts the game on the same data folder, with the device's clock, in UTC, at `launchTime`.
  void Launch() {
    Random::Shared() = Random(1);
    const auto clock = std::make_shared<VirtualClock>(launchTime, [this] { return engine ? Time::RealNow() : 0; });
    platform.emplace(PlatformOptions{.dataDir = folder.Path(), .clock = clock, .disk = disk});
    Audio::Reset();
    engine.emplace();
    GameManager::Instance()->Init();
  }
  /// As in the game, what was not saved is lost.
  void Quit() {
    engine.reset();
    GameSaveManager::Unload();
    platform.reset();
  }
  void Relaunch() {
    Quit();
    Launch();
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      Audio::BeginFrame(kFrame);
      engine->Step(kFrame);
    }
  }
  void Pass(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

  /// Has the first built-in season begin today, fills its quests and lets them progress.
  void StartSeason() {
    CountdownManager& clock = *CountdownManager::Instance();
    clock.InitTimeOpenGame();
    RemoteConfigManager::configNewSeasonalEvent.lsSeasonals.at(0).startTime = clock.GetCurrentDate().ToString();
    CurrentSave().countStartNewFeature = 1;
    clock.InitQuest();
  }

  DateTime launchTime{2027, 3, 10, 4};
  TempFolder folder;
  std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
  /// The data folder, also while the game is not running.
  FileStore files{folder.Path(), std::make_shared<FaultyDisk>()};
  std::optional<Platform> platform;
  std::optional<Engine> engine;
};

}  // namespace qv
