#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "platform/files/WriteFault.h"

namespace qv {

class GameSave;

/// Keeps the save as one JSON file for each field group in "SaveData". Nothing is written by itself, not even on
/// quitting: whoever changes the save calls `Save`.
class GameSaveManager {
 public:
  /// Loads the save and prepares it for this launch, before returning.
  static void Initialize(const Action& callback = {});
  /// Replaces all the changed files as one. False when that failed, which the next call makes good, or when there is
  /// no save yet.
  static bool Save();
  /// `Save`, and then proof that the disk takes another copy of the save now, even when nothing in it changed: false,
  /// with `Trouble` saying why, when it does not. For what must not be done unless the save can be written.
  static bool SaveNow();
  /// Forgets the save without writing it, as quitting does.
  static void Unload();
  /// Every frame: while the save cannot be written, tries again now and then, so that a mended disk takes it even when
  /// nothing else saves.
  static void Update();
  /// Why the save as it stands is not on the disk; `None` while it is.
  static WriteFault Trouble() { return trouble; }
  /// Names the save as last written, for `IsDurable`; 0 before the first.
  static uint64_t SavedChange();
  /// Whether the save named by `SavedChange` would outlive a power cut; a few frames after it is written.
  static bool IsDurable(uint64_t change);
  /// The groups of which something could not be read at a launch, and so is as in a new save, until the player has
  /// been told.
  static const std::vector<std::string>& Unreadable() { return unreadable; }
  static void ForgetUnreadable();
  static void DeleteAllSaveFiles();
  /// Starts the player anew, as a first launch does: the save with its copies, the settings and the device's id go,
  /// and the save in memory is a new player's, written at once.
  static void ResetPlayer();

  static GameSave LoadOrMigrate();
  static GameSave LoadGame();
  /// Reads the single file of the first versions.
  static GameSave LoadOldGameSave();
  static bool SaveGame(GameSave& save);

  /// Null until `Initialize`.
  static std::unique_ptr<GameSave> CurrentSave;
  static inline bool initDone = false;
  static inline WriteFault trouble = WriteFault::None;
  static inline std::vector<std::string> unreadable;
  /// The launch found the player's files, in the folder or the single file, so an earlier launch made them, whatever
  /// the settings say.
  static inline bool isFoundOnDisk = false;
  static constexpr std::string_view kFolder = "SaveData";
  static constexpr std::string_view kOldFile = "game-save.json";
};

}  // namespace qv
