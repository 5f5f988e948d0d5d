/*
 * Plays the game on a disk that stops after a drawn number of operations, then launches it again
 * on the same folder and looks at the save it finds. The log tells, as play goes on, which save
 * was written last and which one the stop cut short. The launch must find one of these two whole.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "drive/Session.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "game/app/Application.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "support/FaultyDisk.h"
#include "support/TempFolder.h"

namespace qv::drive {
namespace {

constexpr int kLives = 6;
constexpr int kMostDiskOperations = 500;

/// What a launch after the kill may find: the last save that was written, or the one that the kill cut short.
struct WholeSaves {
  std::string written;
  std::string cutShort;

  void Hear(std::string_view line) {
    // Once a write has failed, later lines are ignored, since the game in memory plays on past
    // what the disk can hold.
    if (!GameSaveManager::CurrentSave || !cutShort.empty()) return;
    if (line.starts_with("✅ GameSave updated")) written = ToJson(CurrentSave());
    if (line.starts_with("The save cannot be written")) cutShort = ToJson(CurrentSave());
  }
};

WholeSaves PlayUntilKilled(const DriveOptions& options, int diskOperations) {
  const auto disk = std::make_shared<FaultyDisk>();
  WholeSaves saves;
  // Declared before the session, so it is destroyed after it and hears the session to its end.
  const Log::Listener listener([&](Log::Level, std::string_view line) { saves.Hear(line); });
  Session session(options);
  session.disk = disk;
  session.Run("set store ok\nset ads watch\nuntil started");
  EXPECT_EQ(session.FirstError(), "");
  // Until a save is reported, the next launch should find the one this life started from.
  saves.written = ToJson(GameSaveManager::LoadGame());

  // Armed only now, so the start itself is never cut.
  disk->Arm(FaultyDisk::Fault::Stop, diskOperations);
  try {
    while (!disk->HasStruck()) session.Run("monkey 5");
  } catch (const std::runtime_error&) {
    // Errors are expected once the disk has stopped; one before that is a real failure.
    if (!disk->HasStruck()) throw;
  }
  return saves;
}

std::string SaveOnDisk(const DriveOptions& options) {
  const Application launch(options.game.ToApplicationOptions());
  return ToJson(GameSaveManager::LoadGame());
}

class KillTest : public testing::TestWithParam<const char*> {};

TEST_P(KillTest, TheNextLaunchStartsOnAWholeSave) {
  const TempFolder folder;
  DriveOptions options;
  options.game.dataDir = folder.Path();
  Session(options).Run(GetParam());

  Random random(options.seed);
  // Each life inherits the folder the last one left, and plays differently through its new seed.
  for (int life = 0; life < kLives; ++life, ++options.seed) {
    const WholeSaves saves = PlayUntilKilled(options, random.Range(0, kMostDiskOperations));
    const std::string found = SaveOnDisk(options);
    if (found != saves.cutShort) ASSERT_EQ(found, saves.written) << "life " << life;
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, KillTest, testing::Values("wait 0", "set lategame\nwait 0"));

}  // namespace
}  // namespace qv::drive
